/*
 * Checks the chalk screen as it is drawn: which segment each outline checkpoint feeds, where the
 * lines lie, and how the taken chalk glides and is layered. Each test opens the screen afresh with
 * cloth 7, and most then tap the box at (406, 152) for the chalk. Results come from the quads of
 * the last frame, so a frame has to run between an input and the check on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "seen_support.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;

/// One checkpoint of the outline: its segment, the segment's solid line, and its design point.
struct Checkpoint {
    // Used only in printed case descriptions; the test itself tells segments apart by `solidLine`.
    int segment;
    const char* solidLine;
    engine::Vec2 point;

    friend void PrintTo(const Checkpoint& checkpoint, std::ostream* out) {
        *out << "segment " << checkpoint.segment << " at (" << checkpoint.point.x << ", "
             << checkpoint.point.y << ")";
    }
};

// Four checkpoints per segment, given as positions of the chalk's tip, not of the finger.
constexpr std::array<Checkpoint, 16> kCheckpoints{{
    {2, "newfullline2.png", {238.0f, 625.0f}},
    {2, "newfullline2.png", {281.0f, 638.0f}},
    {2, "newfullline2.png", {324.0f, 664.0f}},
    {2, "newfullline2.png", {377.0f, 672.0f}},
    {1, "newfullline1.png", {426.0f, 708.0f}},
    {1, "newfullline1.png", {491.0f, 741.0f}},
    {1, "newfullline1.png", {541.0f, 705.0f}},
    {1, "newfullline1.png", {506.0f, 647.0f}},
    {4, "newfullline4.png", {512.0f, 587.0f}},
    {4, "newfullline4.png", {525.0f, 522.0f}},
    {4, "newfullline4.png", {458.0f, 522.0f}},
    {4, "newfullline4.png", {414.0f, 515.0f}},
    {3, "newfullline3.png", {361.0f, 470.0f}},
    {3, "newfullline3.png", {279.0f, 480.0f}},
    {3, "newfullline3.png", {284.0f, 551.0f}},
    {3, "newfullline3.png", {229.0f, 573.0f}},
}};

// All four are looked at for every checkpoint, so a hit that lands on a wrong segment fails too.
constexpr const char* kSolidLines[] = {"newfullline2.png", "newfullline1.png", "newfullline4.png",
                                       "newfullline3.png"};

class ChalkCheckpointTest : public WatchedScreenFixture,
                            public ::testing::WithParamInterface<Checkpoint> {
  protected:
    void SetUp() override { open("Chockdesignview", 7); }
};

// For the first checkpoint, (238, 625), the finger goes to (278, 585).
TEST_P(ChalkCheckpointTest, AMoveWithTheTipOnItCountsOneHitOnItsSegmentAndNoneOnTheOthers) {
    tapAt({406.0f, 152.0f});
    // Drops what was logged up to here, so the last check sees the stroke's lines alone.
    takeGameLines();
    // The tip is 40 left of and 40 above the finger.
    const engine::Vec2 finger{GetParam().point.x + 40.0f, GetParam().point.y - 40.0f};
    // The one move ends where the touch began: a hit needs a move event, not a distance.
    stroke(finger, {finger});
    frames(1);
    for (const char* solid : kSolidLines) {
        // The std::string makes this compare the text; two `const char*` would compare addresses.
        EXPECT_EQ(onlyOne(solid).opacity, solid == std::string(GetParam().solidLine) ? 20 : 0)
            << solid;
    }
    EXPECT_THAT(takeGameLines(), ElementsAre("20"));
}

INSTANTIATE_TEST_SUITE_P(AllSixteen, ChalkCheckpointTest, ::testing::ValuesIn(kCheckpoints),
                         PrintedCaseName());

class ChalkScreenTest : public WatchedScreenFixture {
  protected:
    void SetUp() override { open("Chockdesignview", 7); }
};

// The solid lines are found here before any hit because they are drawn from the start, at opacity
// 0.
TEST_F(ChalkScreenTest, TheDashedAndSolidLinesLieAtTheirPoints) {
    struct Line {
        const char* picture;
        engine::Vec2 point;
    };
    for (const Line& line : std::vector<Line>{{"brakline2.png", {300.0f, 635.0f}},
                                              {"newfullline2.png", {315.0f, 642.0f}},
                                              {"brakline1.png", {471.0f, 679.0f}},
                                              {"newfullline1.png", {482.0f, 673.0f}},
                                              {"brakline4.png", {465.0f, 540.0f}},
                                              {"newfullline4.png", {473.0f, 546.0f}},
                                              {"brakline3.png", {300.0f, 532.0f}},
                                              {"newfullline3.png", {315.0f, 532.0f}}}) {
        EXPECT_TRUE(near(onlyOne(line.picture).centre, line.point)) << line.picture;
    }
}

TEST_F(ChalkScreenTest, TheTakenChalkGlidesFromItsBoxInOneSecondAboveTheOutline) {
    tapAt({406.0f, 152.0f});
    // Counts the tap's frame as already run, so the first wait is 30 - 1 = 29 frames and the next
    // two are 30 each.
    FrameClock clock;
    // (457.5, 229) is halfway from the box (406, 152) to (509, 306), so the glide is even; the
    // point at 1.5 s shows that the chalk then rests.
    for (const At& point : std::vector<At>{
             {0.5f, {457.5f, 229.0f}}, {1.0f, {509.0f, 306.0f}}, {1.5f, {509.0f, 306.0f}}}) {
        frames(clock.framesUntil(point.seconds));
        EXPECT_TRUE(near(onlyOne("mainchok.png").centre, point.centre)) << point.seconds << " s";
    }
    // The chalk has to come after the box and all eight lines, yet before the home button. The
    // step arrow's picture is in the frame already, below the outline.
    EXPECT_THAT(
        drawingOrder(
            renderer,
            {"tailorbackground.png", "game-wood.png", "decorationdori.png", "presspepar.png",
             "next-button.png", "brakline2.png", "brakline1.png", "brakline4.png", "brakline3.png",
             "newfullline2.png", "newfullline1.png", "newfullline4.png", "newfullline3.png",
             "chookbutton.png", "mainchok.png", "setting_home.png"}),
        ElementsAre("tailorbackground.png", "game-wood.png", "decorationdori.png", "presspepar.png",
                    "next-button.png", "brakline2.png", "brakline1.png", "brakline4.png",
                    "brakline3.png", "newfullline2.png", "newfullline1.png", "newfullline4.png",
                    "newfullline3.png", "chookbutton.png", "mainchok.png", "setting_home.png"));
}

}  // namespace
}  // namespace tinselfit::testing
