/*
 * Feeds a frame clock with made-up browser timestamps in milliseconds and checks how many game
 * frames it says are due. The clock keeps state between calls, so each case uses its own and the
 * order of calls matters.
 */
#include "frame_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The game frames due at each animation frame when the browser calls back every `interval`
// milliseconds, `count` times.
std::vector<int> framesAt(double interval, int count) {
    web::FrameClock clock;
    std::vector<int> due;
    for (int i = 0; i < count; ++i) {
        // Each time is computed from the index, so rounding errors do not add up over the
        // callbacks.
        due.push_back(clock.framesDue(1000.0 + i * interval));
    }
    return due;
}

int total(const std::vector<int>& due) {
    int sum = 0;
    for (const int frames : due) {
        sum += frames;
    }
    return sum;
}

TEST(FrameClock, ScreensOfAnyRateGetSixtyGameFramesASecond) {
    const struct {
        const char* name;
        double interval;
        int callbacks;
    } cases[] = {
        {"60 Hz", 1000.0 / 60.0, 60},
        {"120 Hz", 1000.0 / 120.0, 120},
        {"30 Hz", 1000.0 / 30.0, 30},
        {"144 Hz", 1000.0 / 144.0, 144},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int frames = total(framesAt(c.interval, c.callbacks));
        // One frame either way is allowed for, as rounding may push a frame across the end of the
        // second.
        EXPECT_GE(frames, 59);
        EXPECT_LE(frames, 61);
    }
}

TEST(FrameClock, TheFirstAnimationFrameDrawsAtOnce) {
    web::FrameClock clock;
    EXPECT_EQ(clock.framesDue(5000.0), 1);
}

TEST(FrameClock, AStallCatchesUpAFewFramesNotAllOfThem) {
    web::FrameClock clock;
    clock.framesDue(0.0);
    // Two seconds are worth 120 frames, but only the cap is granted.
    EXPECT_EQ(clock.framesDue(2000.0), web::FrameClock::kMaxFramesDue);
    // The frames beyond the cap are forgotten, not spread over later callbacks.
    EXPECT_LE(clock.framesDue(2000.0 + 1000.0 / 60.0), 2);
}

TEST(FrameClock, AfterAResetThePauseIsNotMadeUp) {
    web::FrameClock clock;
    clock.framesDue(0.0);
    clock.framesDue(16.7);
    clock.reset();
    // After a reset the next call counts as a first one: one frame, however long the gap.
    EXPECT_EQ(clock.framesDue(60000.0), 1);
    EXPECT_EQ(clock.framesDue(60000.0 + 1000.0 / 60.0), 1);
}

TEST(FrameClock, TimeGoingBackwardsOwesNothing) {
    web::FrameClock clock;
    clock.framesDue(1000.0);
    EXPECT_EQ(clock.framesDue(500.0), 0);
}

}  // namespace
