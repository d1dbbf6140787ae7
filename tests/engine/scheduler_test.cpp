/*
 * Checks one-shot timers on a layer by stepping frames and looking at which callbacks ran. A step
 * counts as a sixtieth of a second, so a delay of 1.0 falls due on frame 60 and one of 0.5 on
 * frame 30. Tests look just before the due frame and then on it. A key names a pending timer for
 * queries, cancelling and rearming.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/scene.h"
#include "engine_test_fixture.h"

namespace engine {
namespace {

class ScheduleTest : public testing::EngineTest {
  protected:
    ScheduleTest() {
        auto scene = std::make_unique<Scene>();
        layer = scene->addChild(std::make_unique<Layer>());
        director().runWithScene(std::move(scene));
    }
    Layer* layer = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ScheduleTest, AOneShotRunsOnceOnTheFrameItsDelayIsReached) {
    layer->scheduleOnce([&] { calls.push_back("EnabledPanel"); }, 1.0f, "EnabledPanel");
    EXPECT_TRUE(layer->isScheduled("EnabledPanel"));
    step(59);
    EXPECT_TRUE(calls.empty());
    step(1);
    EXPECT_EQ(calls, std::vector<std::string>{"EnabledPanel"});
    EXPECT_FALSE(layer->isScheduled("EnabledPanel"));
    // Two more seconds would expose a timer that repeats.
    step(120);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ScheduleTest, ACancelledOneShotNeverRuns) {
    layer->scheduleOnce([&] { calls.push_back("EnabledPanel"); }, 1.0f, "EnabledPanel");
    step(30);
    layer->unschedule("EnabledPanel");
    step(60);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ScheduleTest, SchedulingAPendingKeyAgainRearmsIt) {
    layer->scheduleOnce([&] { calls.push_back("first"); }, 1.0f, "EnabledPanel");
    step(30);
    // Rearming replaces both the callback and the deadline: the timer now falls due at frame 30 +
    // 60 = 90, not 60.
    layer->scheduleOnce([&] { calls.push_back("second"); }, 1.0f, "EnabledPanel");
    step(59);
    EXPECT_TRUE(calls.empty());
    step(1);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(ScheduleTest, OneShotsOfOneFrameRunInTheOrderTheyWereScheduled) {
    layer->scheduleOnce([&] { calls.push_back("More_delay"); }, 0.5f, "More_delay");
    layer->scheduleOnce([&] { calls.push_back("TouchEnable"); }, 0.5f, "TouchEnable");
    step(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"More_delay", "TouchEnable"}));
}

TEST_F(ScheduleTest, ACallBackMayScheduleItsOwnKeyAgainForALaterFrame) {
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        // The key is scheduled from inside its own callback, so clearing the finished timer must
        // not drop the new one, due at frame 60.
        layer->scheduleOnce(again, 0.5f, "again");
    };
    layer->scheduleOnce(again, 0.5f, "again");
    step(30);
    EXPECT_EQ(runs, 1);
    step(29);
    EXPECT_EQ(runs, 1);
    step(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(ScheduleTest, AStoppedFrameLoopRunsNoTimersAndDrawsNothing) {
    layer->scheduleOnce([&] { calls.push_back("later"); }, 0.5f, "later");
    step(10);
    const int framesDrawn = renderer.frameCount();
    director().pause();
    step(600);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(renderer.frameCount(), framesDrawn);
    director().resume();
    // Ten frames passed before the pause and the 600 paused steps count for nothing, so 20 of the
    // 30 remain.
    step(19);
    EXPECT_TRUE(calls.empty());
    step(1);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(renderer.frameCount(), framesDrawn + 20);
}

}  // namespace
}  // namespace engine
