#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/entry_points.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "game_fixture.h"

namespace tinselfit {
namespace {

using ::testing::ElementsAre;

class EscapingExceptionsTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        launch();
        frames(1);
        takeHostCalls();
        takeLog();
    }
    std::vector<std::string> errorLines() const { return logLines("E/tinselfit: "); }
};

struct Thrown {
    const char* name;
    std::function<void()> raise;
    /// How the error line names it.
    const char* what;
};

class AQueuedCallThatThrowsTest : public EscapingExceptionsTest,
                                  public ::testing::WithParamInterface<Thrown> {};

// A host's call that fails on the drawing thread is logged and dropped; the frame and the calls
// queued after it still run, and nothing reaches the host's frame call.
TEST_P(AQueuedCallThatThrowsTest, IsLoggedAndTheOthersStillRun) {
    std::thread([] {
        runOnDrawingThread(GetParam().raise);
        backKeyPressed();
    }).join();
    const int drawn = renderer.frameCount();
    EXPECT_NO_THROW(frames(1));
    EXPECT_THAT(errorLines(),
                ElementsAre(std::string("E/tinselfit: a queued call stopped: ") + GetParam().what));
    EXPECT_THAT(takeHostCalls(), ElementsAre("Tinselfit.getInstance()"));
    EXPECT_EQ(renderer.frameCount(), drawn + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AQueuedCallThatThrowsTest,
    ::testing::Values(Thrown{"AnError", [] { throw std::runtime_error("the host's text"); },
                             "the host's text"},
                      Thrown{"NoMemory", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
                      Thrown{"NotAnException", [] { throw 5; }, "an exception of unknown type"}),
    [](const ::testing::TestParamInfo<Thrown>& c) { return c.param.name; });

TEST_F(EscapingExceptionsTest, ACallRunAtOnceOnTheDrawingThreadLetsNothingOut) {
    EXPECT_NO_THROW(callOnDrawingThread([] { throw std::runtime_error("at once"); }));
    EXPECT_THAT(errorLines(), ElementsAre("E/tinselfit: callOnDrawingThread stopped: at once"));
}

/// A screen whose frame fails once, in its `update`.
class FailingOnce final : public engine::Layer {
  public:
    bool init() override {
        Layer::init();
        scheduleUpdate();
        return true;
    }
    void update(float) override {
        if (!failed) {
            failed = true;
            throw std::length_error("a frame's work");
        }
        ++updates;
    }
    bool failed = false;
    int updates = 0;
};

// A frame that fails half-way is logged; the host's frame call returns and the game goes on
// with the next frame.
TEST_F(EscapingExceptionsTest, AFrameThatThrowsIsLoggedAndTheNextFrameRuns) {
    auto scene = std::make_unique<engine::Scene>("FailingOnce");
    FailingOnce* layer = scene->addChild(std::make_unique<FailingOnce>());
    layer->init();
    EXPECT_NO_THROW(show(std::move(scene)));
    EXPECT_TRUE(layer->failed);
    EXPECT_THAT(errorLines(), ElementsAre("E/tinselfit: renderFrame stopped: a frame's work"));
    const int drawn = renderer.frameCount();
    frames(2);
    EXPECT_EQ(layer->updates, 2);
    EXPECT_EQ(renderer.frameCount(), drawn + 2);
}

}  // namespace
}  // namespace tinselfit
