/*
 * Plays through the chalk step: taking the chalk from its box, tracing the four outline segments
 * and leaving by the step arrow. Every move with the tip on a checkpoint adds 20 to the opacity of
 * that segment's solid line; the thirteenth finishes the segment and hides its dashed line, and
 * the fourth finished segment swaps the chalk for the arrow. Tests call takeChalk() before pass()
 * or finish(), since moves count for nothing without the chalk. Sounds and game lines are emptied
 * by each read, so a check covers only what happened since the previous one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "screen_support.h"
#include "workshop/chockdesignview.h"
#include "workshop/expected_cloth_colours.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kChalk = "mainchok.png";
constexpr const char* kChalkBox = "chookbutton.png";
constexpr const char* kStepArrow = "next-button.png";
constexpr engine::Vec2 kChalkBoxPoint{406.0f, 152.0f};
// Where the chalk comes to rest after gliding out of its box.
constexpr engine::Vec2 kChalkReadyPoint{509.0f, 306.0f};
constexpr engine::Vec2 kStepArrowPoint{541.0f, 348.0f};
constexpr int kCloth = 7;

/// A segment of the outline as the player sees it, with the checkpoint of it that lies
/// farthest from every other segment's checkpoints.
struct Segment {
    // The number in the segment's picture names, which also identifies it in the helpers and in
    // "Segment" test names.
    int digit;
    const char* dashed;
    engine::Vec2 dashedPoint;
    const char* solid;
    engine::Vec2 lonelyCheckpoint;

    friend void PrintTo(const Segment& segment, std::ostream* out) {
        *out << "segment " << segment.digit;
    }
};

// Listed as 2, 1, 4, 3, the order in which the screen draws the lines.
constexpr std::array<Segment, 4> kSegments{{
    {2, "brakline2.png", {300.0f, 635.0f}, "newfullline2.png", {324.0f, 664.0f}},
    {1, "brakline1.png", {471.0f, 679.0f}, "newfullline1.png", {541.0f, 705.0f}},
    {4, "brakline4.png", {465.0f, 540.0f}, "newfullline4.png", {525.0f, 522.0f}},
    {3, "brakline3.png", {300.0f, 532.0f}, "newfullline3.png", {279.0f, 480.0f}},
}};

const Segment& segment(int digit) {
    for (const Segment& candidate : kSegments) {
        if (candidate.digit == digit) {
            return candidate;
        }
    }
    // An unknown digit fails the test but still returns a valid segment, so the caller can run on.
    ADD_FAILURE() << "no segment " << digit;
    return kSegments.front();
}

/// Where the finger goes so that the chalk's tip, 40 left of and above it, is at `tip`.
engine::Vec2 fingerFor(engine::Vec2 tip) {
    // For the tip at (324, 664) the finger is at (364, 624); y grows upwards.
    return {tip.x + 40.0f, tip.y - 40.0f};
}

// The lines logged by the first `hits` hits on a fresh segment: 3 gives "20", "40", "60". It knows
// nothing of the "dotcount" line, so it fits only up to 12 hits.
std::vector<std::string> fadeLines(int hits) {
    std::vector<std::string> lines;
    for (int hit = 1; hit <= hits; ++hit) {
        lines.push_back(std::to_string(hit * 20));
    }
    return lines;
}

class ChalkDesignTest : public ScreenFixture {
  protected:
    void SetUp() override {
        open("Chockdesignview", kCloth);
        // Discards what opening the screen logged.
        takeLog();
    }

    // Leaves the sound and game line logs empty, so tests can check exact lists afterwards. It
    // does not wait for the glide to end; moves count at once.
    void takeChalk() {
        tap(kChalkBoxPoint.x, kChalkBoxPoint.y);
        frames(1);
        takeEffects();
        takeGameLines();
    }
    /// `count` move events with the tip on the checkpoint, in one touch; then a frame.
    void pass(engine::Vec2 tip, int count) {
        const engine::Vec2 finger = fingerFor(tip);
        // The parentheses matter: they build `count` copies of `finger`. All the moves stay on one
        // spot, since hits are counted per move event.
        stroke(finger, std::vector<engine::Vec2>(static_cast<std::size_t>(count), finger));
        frames(1);
    }
    // Thirteen is the smallest number of hits that reaches full opacity: 12 x 20 = 240 is below
    // 255, 13 x 20 = 260 is past it. The segment must be untouched before.
    void finish(int digit) { pass(segment(digit).lonelyCheckpoint, 13); }

    int solidOpacity(int digit) const { return drawnOnce(segment(digit).solid).opacity; }
    // Being drawn is not enough: the line must be on screen and at its own point.
    bool dashedShown(int digit) const {
        const DrawnPicture dashed = drawnOnce(segment(digit).dashed);
        return dashed.onScreen() && samePoint(dashed.centre, segment(digit).dashedPoint);
    }
    // Asks for the arrow on screen, not merely drawn, because its picture is part of the frame
    // even before the outline is done.
    bool stepArrowShown() const { return !drawnOnScreen(kStepArrow).empty(); }
};

TEST_F(ChalkDesignTest, OpensWithTheTintedClothTheDashedOutlineAndTheChalkInItsBox) {
    EXPECT_EQ(drawnOnce("presspepar.png").colour, expectedClothColour(kCloth));
    for (const Segment& each : kSegments) {
        EXPECT_TRUE(dashedShown(each.digit)) << each.dashed;
        EXPECT_EQ(solidOpacity(each.digit), 0) << each.solid;
    }
    EXPECT_TRUE(samePoint(drawnOnce(kChalkBox).centre, kChalkBoxPoint));
    EXPECT_FALSE(isDrawn(kChalk));
    // The picture of the hit areas, which must stay invisible to the player.
    EXPECT_FALSE(isDrawn("dot.png"));
    EXPECT_FALSE(stepArrowShown());
}

TEST_F(ChalkDesignTest, DragsBeforeTheChalkIsTakenChangeNothing) {
    std::vector<engine::Vec2> overTheOutline;
    // Thirteen rounds over one checkpoint of each segment would finish the whole outline if the
    // chalk were in hand.
    for (int round = 0; round < 13; ++round) {
        for (const Segment& each : kSegments) {
            overTheOutline.push_back(fingerFor(each.lonelyCheckpoint));
        }
    }
    stroke({600.0f, 300.0f}, overTheOutline);
    frames(1);
    for (const Segment& each : kSegments) {
        EXPECT_TRUE(dashedShown(each.digit));
        EXPECT_EQ(solidOpacity(each.digit), 0);
    }
    EXPECT_FALSE(isDrawn(kChalk));
    EXPECT_TRUE(samePoint(drawnOnce(kChalkBox).centre, kChalkBoxPoint));
    EXPECT_THAT(takeGameLines(), IsEmpty());
    EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(ChalkDesignTest, TheChalkBoxGivesTheChalkOnceAndTheChalkFollowsTheFinger) {
    tap(kChalkBoxPoint.x, kChalkBoxPoint.y);
    // Read before any further frame is run, so the sound belongs to the tap itself.
    EXPECT_THAT(takeEffects(), ElementsAre("button.mp3"));
    seconds(1.0f);
    EXPECT_TRUE(samePoint(drawnOnce(kChalk).centre, kChalkReadyPoint));
    EXPECT_TRUE(drawnOnScreen(kChalkBox).empty());

    // The box is gone from the screen, so a second tap on its place gives neither a sound nor a
    // new glide.
    tap(kChalkBoxPoint.x, kChalkBoxPoint.y);
    frames(1);
    EXPECT_THAT(takeEffects(), IsEmpty());
    EXPECT_TRUE(samePoint(drawnOnce(kChalk).centre, kChalkReadyPoint));

    stroke({600.0f, 300.0f}, {{620.0f, 280.0f}, {300.0f, 400.0f}});
    frames(1);
    // It is the chalk's centre that goes to the last move's point; the tip lies 40 left of and
    // above it.
    EXPECT_TRUE(samePoint(drawnOnce(kChalk).centre, {300.0f, 400.0f}));
}

// The finger is placed so that the tip is right on a checkpoint; only the missing move event keeps
// the hit from counting.
TEST_F(ChalkDesignTest, TapsWithoutMovementCountNoHit) {
    takeChalk();
    for (const Segment& each : kSegments) {
        const engine::Vec2 finger = fingerFor(each.lonelyCheckpoint);
        tap(finger.x, finger.y);
    }
    frames(1);
    for (const Segment& each : kSegments) {
        EXPECT_EQ(solidOpacity(each.digit), 0);
    }
    EXPECT_THAT(takeGameLines(), IsEmpty());
}

class ChalkSegmentTest : public ChalkDesignTest, public ::testing::WithParamInterface<Segment> {};

TEST_P(ChalkSegmentTest, FadesInByTwentyAHitAndIsFinishedOnTheThirteenth) {
    const Segment& traced = GetParam();
    takeChalk();

    // One hit short of the end: still faded and with the dashed line in place.
    pass(traced.lonelyCheckpoint, 12);
    EXPECT_EQ(solidOpacity(traced.digit), 240);
    EXPECT_TRUE(dashedShown(traced.digit));
    EXPECT_EQ(takeGameLines(), fadeLines(12));

    pass(traced.lonelyCheckpoint, 1);
    EXPECT_EQ(solidOpacity(traced.digit), 255);
    EXPECT_TRUE(drawnOnScreen(traced.dashed).empty());
    // The logged value runs past 255 while the drawn opacity stops there. The count of finished
    // segments follows it.
    EXPECT_THAT(takeGameLines(), ElementsAre("260", "dotcount=1"));

    // Further moves over a finished segment neither log nor count it a second time.
    pass(traced.lonelyCheckpoint, 5);
    EXPECT_EQ(solidOpacity(traced.digit), 255);
    EXPECT_TRUE(drawnOnScreen(traced.dashed).empty());
    EXPECT_THAT(takeGameLines(), IsEmpty());
    for (const Segment& other : kSegments) {
        if (other.digit != traced.digit) {
            EXPECT_EQ(solidOpacity(other.digit), 0) << other.solid;
        }
    }
    EXPECT_FALSE(stepArrowShown());
}

INSTANTIATE_TEST_SUITE_P(Outline, ChalkSegmentTest, ::testing::ValuesIn(kSegments),
                         [](const auto& testCase) {
                             return "Segment" + std::to_string(testCase.param.digit);
                         });

/// The pack's 20 x 20 hit areas never let the tip cover two checkpoints at once; 50 x 50 ones
/// do.
class WideHitAreaTest : public ChalkDesignTest {
  protected:
    // Replaces the base SetUp() because the pictures have to be swapped as the screen opens;
    // takeChalk() then empties the logs that the tests read.
    void SetUp() override {
        engine::Image wide(50, 50);
        std::fill(wide.rgba.begin(), wide.rgba.end(), std::uint8_t{255});
        openWithPictures("Chockdesignview", kCloth, {{"dot.png", wide}});
        takeChalk();
    }
};

TEST_F(WideHitAreaTest, AMoveCountsOneHitPerSegmentHoweverManyOfItsCheckpointsTheTipCovers) {
    // Halfway between two checkpoints of segment 2, (238, 625) and (281, 638).
    pass({259.5f, 631.5f}, 1);
    EXPECT_EQ(solidOpacity(2), 20);
    EXPECT_THAT(takeGameLines(), ElementsAre("20"));
}

TEST_F(WideHitAreaTest, AMoveCanCountAHitOnSeveralSegments) {
    // Halfway between segment 2's (377, 672) and segment 1's (426, 708).
    pass({401.5f, 690.0f}, 1);
    EXPECT_EQ(solidOpacity(2), 20);
    EXPECT_EQ(solidOpacity(1), 20);
    // One line per segment, each with that segment's own opacity.
    EXPECT_THAT(takeGameLines(), ElementsAre("20", "20"));
}

class ChalkOrderTest : public ChalkDesignTest,
                       public ::testing::WithParamInterface<std::array<int, 4>> {};

TEST_P(ChalkOrderTest, FinishingTheFourSegmentsInAnyOrderBringsTheStepArrow) {
    takeChalk();
    const std::array<int, 4> order = GetParam();
    for (std::size_t done = 0; done < order.size(); ++done) {
        // Checked before every segment, the last included, so three finished ones must not yet
        // bring the arrow or take the chalk away.
        EXPECT_FALSE(stepArrowShown());
        EXPECT_TRUE(isDrawn(kChalk));
        finish(order[done]);
        EXPECT_EQ(solidOpacity(order[done]), 255);
        // Contains, because the fade lines of the same thirteen hits come along with the count.
        EXPECT_THAT(takeGameLines(), ::testing::Contains("dotcount=" + std::to_string(done + 1)));
    }
    EXPECT_TRUE(samePoint(drawnOnce(kStepArrow).centre, kStepArrowPoint));
    EXPECT_FALSE(isDrawn(kChalk));
    for (const Segment& each : kSegments) {
        EXPECT_EQ(solidOpacity(each.digit), 255);
        EXPECT_TRUE(drawnOnScreen(each.dashed).empty());
    }

    // With the outline done, a drag must neither bring the chalk back nor move the arrow.
    stroke({200.0f, 300.0f}, {{600.0f, 200.0f}, {300.0f, 700.0f}});
    frames(1);
    EXPECT_FALSE(isDrawn(kChalk));
    EXPECT_TRUE(samePoint(drawnOnce(kStepArrow).centre, kStepArrowPoint));
}

// The table's order, its reverse and a mixed one, named for example "Order2143".
INSTANTIATE_TEST_SUITE_P(Orders, ChalkOrderTest,
                         ::testing::Values(std::array<int, 4>{2, 1, 4, 3},
                                           std::array<int, 4>{3, 4, 1, 2},
                                           std::array<int, 4>{1, 3, 2, 4}),
                         [](const auto& testCase) {
                             std::string name = "Order";
                             for (int digit : testCase.param) {
                                 name += std::to_string(digit);
                             }
                             return name;
                         });

TEST_F(ChalkDesignTest, TheStepArrowWorksOnlyOnceTheOutlineIsDrawn) {
    // The arrow is not on screen yet, so a tap at its place must do nothing.
    tap(kStepArrowPoint.x, kStepArrowPoint.y);
    frames(1);
    EXPECT_EQ(runningSceneName(), "Chockdesignview");
    EXPECT_THAT(takeEffects(), IsEmpty());

    takeChalk();
    for (const Segment& each : kSegments) {
        finish(each.digit);
    }
    tap(kStepArrowPoint.x, kStepArrowPoint.y);
    EXPECT_THAT(takeEffects(), ElementsAre("button.mp3"));
    // The next screen is checked after one more frame; the sound is already there before it.
    frames(1);
    EXPECT_EQ(runningSceneName(), "Cutclothview");
}

}  // namespace
}  // namespace tinselfit::testing
