/*
 * Checks the record kept of touches that are down, looked up by id from `begin` through `move` to
 * `end`. The tracker turns view points into drawing coordinates, remembers each touch's last place
 * and who holds it, and limits how many can be down. The fixture gives it a simple conversion and
 * captures the log, so that coordinates and warnings can be compared exactly.
 */
#include "engine/touch_tracker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

using Holder = TouchTracker::Holder;

/// A 384 x 512 surface showing the 768 x 1024 design: view points are half the drawing units,
/// counted from the top.
Vec2 halfSizeSurface(Vec2 viewPoint) {
    // The y axis is flipped as well as scaled: view point (10, 500) becomes (20, 1024 - 1000) =
    // (20, 24).
    return {viewPoint.x * 2.0f, 1024.0f - viewPoint.y * 2.0f};
}

class TouchTrackerTest : public ::testing::Test {
  protected:
    TouchTrackerTest() : logScope_(log) {}

    CapturingLogSink log;
    TouchTracker touches{halfSizeSurface};

  private:
    // Declared after `log`, so it is built once the sink exists and is gone before the sink is
    // destroyed.
    ScopedLogSink logScope_;
};

TEST_F(TouchTrackerTest, ATouchComesInDrawingCoordinatesWithItsPreviousLocation) {
    const TouchTracker::Beginning began = touches.begin({1, {10.0f, 500.0f}});
    ASSERT_TRUE(began.touch);
    EXPECT_FALSE(began.replaced);
    EXPECT_EQ(began.touch->viewLocation, (Vec2{10.0f, 500.0f}));
    EXPECT_EQ(began.touch->location, (Vec2{20.0f, 24.0f}));
    // A new touch has no earlier place, so its previous location equals its location.
    EXPECT_EQ(began.touch->previousLocation, (Vec2{20.0f, 24.0f}));

    const std::optional<TouchTracker::Held> moved = touches.move({1, {15.0f, 400.0f}});
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->touch.location, (Vec2{30.0f, 224.0f}));
    EXPECT_EQ(moved->touch.previousLocation, (Vec2{20.0f, 24.0f}));

    const std::optional<TouchTracker::Held> ended = touches.end({1, {20.0f, 300.0f}});
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->touch.id, 1);
    EXPECT_EQ(ended->touch.location, (Vec2{40.0f, 424.0f}));
    // The end continues from the last move, (30, 224), and not from the beginning.
    EXPECT_EQ(ended->touch.previousLocation, (Vec2{30.0f, 224.0f}));
    EXPECT_EQ(touches.size(), 0u);
}

TEST_F(TouchTrackerTest, EachFingerKeepsItsHolder) {
    touches.begin({1, {10.0f, 10.0f}});
    touches.begin({2, {20.0f, 20.0f}});
    touches.holdBy(2, Holder::Menu);
    // Finger 1 was never given a holder, so it has the default, the layers. Giving finger 2 to the
    // menu must not change that.
    EXPECT_EQ(touches.move({1, {11.0f, 11.0f}})->holder, Holder::Layers);
    EXPECT_EQ(touches.move({2, {21.0f, 21.0f}})->holder, Holder::Menu);
    EXPECT_EQ(touches.end({2, {22.0f, 22.0f}})->holder, Holder::Menu);
    EXPECT_EQ(touches.end({1, {12.0f, 12.0f}})->holder, Holder::Layers);
}

TEST_F(TouchTrackerTest, MovesAndEndsOfATouchNotDownBringNothing) {
    EXPECT_FALSE(touches.move({7, {1.0f, 1.0f}}));
    EXPECT_FALSE(touches.end({7, {1.0f, 1.0f}}));
    touches.begin({7, {1.0f, 1.0f}});
    touches.end({7, {2.0f, 2.0f}});
    EXPECT_FALSE(touches.end({7, {2.0f, 2.0f}}));
    // An ended id is forgotten, so using it again is a fresh beginning and replaces nothing.
    EXPECT_FALSE(touches.begin({7, {3.0f, 3.0f}}).replaced);
}

TEST_F(TouchTrackerTest, AReusedIdGivesBackTheTouchItReplacedWhereItWasLast) {
    touches.begin({5, {100.0f, 100.0f}});
    touches.holdBy(5, Holder::Menu);
    touches.move({5, {110.0f, 100.0f}});
    const TouchTracker::Beginning began = touches.begin({5, {10.0f, 10.0f}});
    ASSERT_TRUE(began.replaced);
    EXPECT_EQ(began.replaced->holder, Holder::Menu);
    EXPECT_EQ(began.replaced->touch.viewLocation, (Vec2{110.0f, 100.0f}));
    EXPECT_EQ(began.replaced->touch.location, (Vec2{220.0f, 824.0f}));
    // Both locations are the last known place, 1024 - 200 = 824 in y, because being replaced is
    // not a movement. A caller can cancel the old touch right there.
    EXPECT_EQ(began.replaced->touch.previousLocation, (Vec2{220.0f, 824.0f}));
    ASSERT_TRUE(began.touch);
    EXPECT_EQ(began.touch->location, (Vec2{20.0f, 1004.0f}));
    EXPECT_EQ(touches.size(), 1u);
    // The new touch starts with the layers whoever held the old one.
    EXPECT_EQ(touches.end({5, {10.0f, 10.0f}})->holder, Holder::Layers);
}

TEST_F(TouchTrackerTest, TouchesBeyondTheLimitAreIgnoredWithOneWarning) {
    for (int id = 0; id < 40; ++id) {
        const bool taken = touches.begin({id, {1.0f * id, 1.0f}}).touch.has_value();
        // Ids 0 to 31 fill the 32 places and 32 to 39 are refused.
        EXPECT_EQ(taken, id < 32) << id;
    }
    EXPECT_EQ(touches.size(), 32u);
    EXPECT_FALSE(touches.move({35, {1.0f, 2.0f}}));
    // Ending one touch frees exactly one place: id 40 gets it and id 41 is refused again. The log
    // still holds one line after all nine refusals.
    touches.end({0, {0.0f, 1.0f}});
    EXPECT_TRUE(touches.begin({40, {1.0f, 1.0f}}).touch);
    EXPECT_FALSE(touches.begin({41, {1.0f, 1.0f}}).touch);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"W/engine: more than 32 touches at once: extra ignored"}));
}

TEST_F(TouchTrackerTest, ClearForgetsEveryTouch) {
    touches.begin({1, {1.0f, 1.0f}});
    touches.begin({2, {2.0f, 2.0f}});
    touches.clear();
    EXPECT_FALSE(touches.move({1, {1.0f, 1.0f}}));
    // Id 2 was down before the clear; replacing nothing shows it was dropped and not merely ended
    // for its holder.
    EXPECT_FALSE(touches.begin({2, {2.0f, 2.0f}}).replaced);
}

}  // namespace
}  // namespace engine
