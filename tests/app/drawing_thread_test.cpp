#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "app/entry_points.h"
#include "game_fixture.h"

namespace tinselfit {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DrawingThreadTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        launch();
        frames(1);
        takeHostCalls();
        takeLog();
    }
};

TEST_F(DrawingThreadTest, ACallFromAnotherThreadWaitsForTheNextFrame) {
    std::thread([] {
        backKeyPressed();
        saveShareCallback();
    }).join();
    EXPECT_THAT(takeHostCalls(), IsEmpty());
    EXPECT_THAT(logLines("I/tinselfit: Sharing"), IsEmpty());

    frames(1);
    EXPECT_THAT(takeHostCalls(), ElementsAre("Tinselfit.getInstance()"));
    EXPECT_THAT(logLines("I/tinselfit: Sharing"), ElementsAre("I/tinselfit: Sharing Done"));
}

TEST_F(DrawingThreadTest, QueuedCallsRunInTheOrderTheyCame) {
    std::thread([] {
        ScaleMyView("90");
        ScaleMyView("100");
    }).join();
    frames(1);
    EXPECT_THAT(logLines("I/tinselfit: "),
                ElementsAre("I/tinselfit: Scale :e 89.000000", "I/tinselfit: Scale : 0.900000",
                            "I/tinselfit: Scale : 0.900000", "I/tinselfit: 90 View Scale",
                            "I/tinselfit: Scale :e 99.000000", "I/tinselfit: Scale : 1.000000",
                            "I/tinselfit: 100 View Scale"));
}

TEST_F(DrawingThreadTest, AFrameOffTheDrawingThreadIsRefused) {
    const int drawn = renderer.frameCount();
    std::thread([] { renderFrame(1.0f / 60.0f); }).join();
    EXPECT_EQ(renderer.frameCount(), drawn);
}

TEST_F(DrawingThreadTest, ANewSurfaceOnANewThreadHandsTheGameOverToIt) {
    const int drawn = renderer.frameCount();
    std::thread([] {
        nativeInit(768, 1024);
        renderFrame(1.0f / 60.0f);
    }).join();
    EXPECT_EQ(renderer.frameCount(), drawn + 1);
    EXPECT_EQ(renderer.rebuildCount(), 1);
    EXPECT_EQ(runningScene().name(), "SplashActivity");
    frames(1);
    EXPECT_EQ(renderer.frameCount(), drawn + 1);
}

TEST_F(DrawingThreadTest, ATouchStormWhileTheDrawingThreadStallsIsBounded) {
    std::thread([] {
        for (int i = 0; i < 20000; ++i) {
            touchesMoved({{0, 10.0f, 10.0f}});
        }
    }).join();
    frames(1);
    EXPECT_EQ(logLines("W/tinselfit: ").size(), 1u);
    frames(1);
}

}  // namespace
}  // namespace tinselfit
