/*
 * Plays the cloth-cutting scene through touches and checks what the player sees and hears: which
 * touches start a cut, what changes when a cut ends, and how the scene is left. The table of four
 * cuts supplies the expected points and times, and the fixture's helpers start a cut, wait it out
 * and count its sound. Cuts depend on order: the first needs a touch on the resting scissors, and
 * each later one needs a release after the cut before it has finished. Tests that reach a later
 * cut therefore play the earlier ones first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/entry_points.h"
#include "screen_support.h"
#include "workshop/cutclothview.h"
#include "workshop/expected_cloth_colours.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kHorizontalScissors = "cizeranimation2.png";
constexpr const char* kVerticalScissors = "cizervertical2.png";
constexpr const char* kScissorsSound = "SCISSORS sound.mp3";
constexpr const char* kStepArrow = "next-button.png";
constexpr engine::Vec2 kScissorsRestPoint{284.0f, 200.0f};
// The vertical pair is drawn from the start but waits out here, left of the screen, until cut 2
// brings it in.
constexpr engine::Vec2 kVerticalWaitingPoint{-900.0f, 300.0f};
constexpr engine::Vec2 kStepArrowPoint{541.0f, 348.0f};
constexpr engine::Vec2 kInsideClothPoint{364.0f, 602.0f};
constexpr int kCloth = 19;

/// One cut as the player sees it: the scissors it uses, where they start and end, how long it
/// animates, and the piece that slides away with the chalk line that goes.
struct Cut {
    const char* scissors;
    engine::Vec2 start;
    engine::Vec2 end;
    // Time from the release until the scissors reach their end point. The piece's slide of 1 s
    // comes after it and is not included.
    float seconds;
    const char* piece;
    engine::Vec2 piecePoint;
    engine::Vec2 pieceDestination;
    const char* chalkLine;
    engine::Vec2 chalkLinePoint;
};

// Rows stand in the order the cuts are played, which differs from the numbers in the picture
// names: cut 1 frees newcut2.png and cut 2 frees newcut1.png.
constexpr std::array<Cut, 4> kCuts{{
    {kHorizontalScissors,
     {205.0f, 624.0f},
     {412.0f, 654.0f},
     1.0f,
     "newcut2.png",
     {278.0f, 672.0f},
     {287.0f, 754.0f},
     "newfullline2.png",
     {287.0f, 640.0f}},
    {kHorizontalScissors,
     {324.0f, 669.0f},
     {500.0f, 620.0f},
     3.2f,
     "newcut1.png",
     {466.0f, 672.0f},
     {516.0f, 754.0f},
     "newfullline1.png",
     {455.0f, 672.0f}},
    {kVerticalScissors,
     {493.0f, 599.0f},
     {430.0f, 540.0f},
     2.7f,
     "newcut4.png",
     {466.0f, 514.0f},
     {506.0f, 454.0f},
     "newfullline4.png",
     {447.0f, 547.0f}},
    {kVerticalScissors,
     {203.0f, 588.0f},
     {280.0f, 450.0f},
     2.7f,
     "newcut3.png",
     {278.0f, 514.0f},
     {248.0f, 454.0f},
     "newfullline3.png",
     {288.0f, 534.0f}},
}};

class CuttingTest : public ScreenFixture {
  protected:
    void SetUp() override { open("Cutclothview", kCloth); }

    engine::Sprite& scissors(const char* picture) const { return spriteShowing(picture); }
    /// Picks up the horizontal scissors and lets go: cut 1 starts.
    void startFirstCut() {
        tap(kScissorsRestPoint.x, kScissorsRestPoint.y);
        frames(1);
    }
    /// Runs a cut's animation to its end, and the second its piece takes to slide away.
    void finishCut(const Cut& cut) { seconds(cut.seconds + 1.05f); }
    /// A drag somewhere on the table and a release, which starts the next cut.
    void dragAndRelease() {
        stroke({600.0f, 300.0f}, {{620.0f, 320.0f}});
        frames(1);
    }
    // Counts the sounds since the effects were last taken. Taking them empties the record, so a
    // second call straight after the first gives 0, and other sounds in the record are dropped
    // too.
    std::size_t scissorsSounds() {
        const std::vector<std::string> effects = takeEffects();
        return static_cast<std::size_t>(std::count(effects.begin(), effects.end(), kScissorsSound));
    }
};

TEST_F(CuttingTest, OpensWithTheTracedOutlineAndTheScissorsAtRest) {
    for (const Cut& cut : kCuts) {
        const DrawnPicture piece = drawnOnce(cut.piece);
        EXPECT_TRUE(samePoint(piece.centre, cut.piecePoint)) << cut.piece;
        // Cloth 19 is row 18 of the colour table, {72, 177, 245}. The four pieces and the inside
        // of the cloth must match, as they make up one cloth.
        EXPECT_EQ(piece.colour, expectedClothColour(kCloth)) << cut.piece;
        EXPECT_TRUE(samePoint(drawnOnce(cut.chalkLine).centre, cut.chalkLinePoint));
    }
    const DrawnPicture inside = drawnOnce("cloth.png");
    EXPECT_TRUE(samePoint(inside.centre, kInsideClothPoint));
    EXPECT_EQ(inside.colour, expectedClothColour(kCloth));
    EXPECT_TRUE(samePoint(drawnOnce(kHorizontalScissors).centre, kScissorsRestPoint));
    EXPECT_TRUE(samePoint(drawnOnce(kVerticalScissors).centre, kVerticalWaitingPoint));
    EXPECT_TRUE(drawnOnScreen(kStepArrow).empty());
}

TEST_F(CuttingTest, ATouchThatBeginsOffTheScissorsStartsNothingAndDragsNothing) {
    stroke({600.0f, 400.0f}, {{300.0f, 300.0f}, {500.0f, 500.0f}});
    // Longer than the 3.2 s of the longest cut, so a cut started by mistake would have removed its
    // chalk line by now.
    seconds(4.0f);
    EXPECT_TRUE(samePoint(drawnOnce(kHorizontalScissors).centre, kScissorsRestPoint));
    EXPECT_TRUE(samePoint(drawnOnce(kVerticalScissors).centre, kVerticalWaitingPoint));
    for (const Cut& cut : kCuts) {
        EXPECT_TRUE(samePoint(drawnOnce(cut.piece).centre, cut.piecePoint));
        EXPECT_TRUE(isDrawn(cut.chalkLine));
    }
    EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(CuttingTest, PickingUpTheScissorsAndLettingGoWithoutMovingStartsTheFirstCut) {
    touchBegan(kScissorsRestPoint.x, kScissorsRestPoint.y);
    touchEnded(kScissorsRestPoint.x, kScissorsRestPoint.y);
    // Asks the sprite itself, as no frame has run since the release. The scissors must already
    // have jumped from {284, 200} to {205, 624} while the touch was handled.
    EXPECT_TRUE(samePoint(scissors(kHorizontalScissors).position(), kCuts[0].start));
    EXPECT_THAT(takeEffects(), IsEmpty());

    // The sound and the loss of the chalk line belong to the end of the cut, not to the release:
    // the record was still empty just above.
    seconds(1.0f);
    EXPECT_TRUE(samePoint(drawnOnce(kHorizontalScissors).centre, kCuts[0].end));
    EXPECT_THAT(takeEffects(), ElementsAre(kScissorsSound));
    EXPECT_FALSE(isDrawn(kCuts[0].chalkLine));

    seconds(1.0f);
    EXPECT_TRUE(samePoint(drawnOnce(kCuts[0].piece).centre, kCuts[0].pieceDestination));
    // The pair comes back to x 287, not to the 284 where it first lay.
    EXPECT_TRUE(samePoint(drawnOnce(kHorizontalScissors).centre, {287.0f, 200.0f}));
}

TEST_F(CuttingTest, WhileACutAnimatesDragsMoveNothingAndReleasesStartNothing) {
    startFirstCut();
    seconds(0.5f);
    // The stroke comes half-way through the 1 s cut. If it were obeyed, the scissors would be at
    // the finger's last point, {700, 700}.
    stroke({100.0f, 100.0f}, {{700.0f, 700.0f}});
    frames(1);
    EXPECT_FALSE(samePoint(drawnOnce(kHorizontalScissors).centre, {700.0f, 700.0f}));

    finishCut(kCuts[0]);
    EXPECT_EQ(scissorsSounds(), 1u);
    EXPECT_TRUE(samePoint(drawnOnce(kHorizontalScissors).centre, {287.0f, 200.0f}));
    EXPECT_TRUE(isDrawn(kCuts[1].chalkLine));
    // Cut 2 would take 3.2 s, so its chalk line still showing after 4 s proves that the ignored
    // release was not kept for later.
    seconds(4.0f);
    EXPECT_TRUE(isDrawn(kCuts[1].chalkLine));
    EXPECT_EQ(scissorsSounds(), 0u);
}

struct SecondCutRelease {
    std::string name;
    engine::Vec2 down;
    // Empty for a plain tap; the touch is then released where it went down.
    std::vector<engine::Vec2> moves;

    friend void PrintTo(const SecondCutRelease& release, std::ostream* out) {
        *out << release.name;
    }
};

class SecondCutTest : public CuttingTest, public ::testing::WithParamInterface<SecondCutRelease> {};

TEST_P(SecondCutTest, AReleaseAnywhereStartsCutTwoFromItsFixedStartPoint) {
    startFirstCut();
    finishCut(kCuts[0]);
    // Clears the sound of cut 1, so that the count at the end is for cut 2 alone.
    takeEffects();

    const SecondCutRelease& release = GetParam();
    touchBegan(release.down.x, release.down.y);
    for (const engine::Vec2& point : release.moves) {
        touchMoved(point.x, point.y);
        // The scissors jump onto the finger with no offset, although the touch began away from
        // them, and they do so before a frame runs.
        EXPECT_TRUE(samePoint(scissors(kHorizontalScissors).position(), point));
    }
    const engine::Vec2 up = release.moves.empty() ? release.down : release.moves.back();
    touchEnded(up.x, up.y);
    // Wherever the drag ended, the cut begins at {324, 669}, so its path does not depend on the
    // player's aim.
    EXPECT_TRUE(samePoint(scissors(kHorizontalScissors).position(), kCuts[1].start));

    seconds(kCuts[1].seconds);
    EXPECT_TRUE(samePoint(drawnOnce(kHorizontalScissors).centre, kCuts[1].end));
    EXPECT_EQ(scissorsSounds(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Releases, SecondCutTest,
                         ::testing::Values(SecondCutRelease{"TapOnTheTable", {700.0f, 100.0f}, {}},
                                           SecondCutRelease{"DragAcrossTheCloth",
                                                            {600.0f, 300.0f},
                                                            {{500.0f, 500.0f}, {380.0f, 610.0f}}},
                                           SecondCutRelease{"DragToTheTopCorner",
                                                            {400.0f, 300.0f},
                                                            {{700.0f, 1000.0f}}}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(CuttingTest, FourCutsSlideTheFourPiecesAwayAndBringTheStepArrow) {
    // The arrow is not shown yet, so a tap on its place must neither sound nor change the scene.
    tap(kStepArrowPoint.x, kStepArrowPoint.y);
    frames(1);
    EXPECT_EQ(runningSceneName(), "Cutclothview");
    EXPECT_THAT(takeEffects(), IsEmpty());

    startFirstCut();
    for (std::size_t index = 0; index < kCuts.size(); ++index) {
        const Cut& cut = kCuts[index];
        // Cut 1 was already released by startFirstCut(). Each later cut is dragged first, which
        // also shows which pair is in use: horizontal for cut 2, vertical for cuts 3 and 4.
        if (index > 0) {
            touchBegan(100.0f, 300.0f);
            touchMoved(150.0f, 320.0f);
            EXPECT_TRUE(samePoint(scissors(cut.scissors).position(), {150.0f, 320.0f}))
                << "cut " << index + 1 << " drags " << cut.scissors;
            touchEnded(150.0f, 320.0f);
        }
        EXPECT_EQ(scissorsSounds(), 0u) << "cut " << index + 1 << " released";
        EXPECT_TRUE(drawnOnScreen(kStepArrow).empty());
        // Brackets the end of the cut. Cut 2 is checked at 3.1 s, with no sound and the line still
        // there, and at 3.25 s, with one sound and the line gone. The further second ends the
        // piece's slide.
        seconds(cut.seconds - 0.1f);
        EXPECT_EQ(scissorsSounds(), 0u) << "cut " << index + 1 << " before its end";
        EXPECT_TRUE(isDrawn(cut.chalkLine));
        seconds(0.15f);
        EXPECT_EQ(scissorsSounds(), 1u) << "cut " << index + 1 << " at its end";
        EXPECT_FALSE(isDrawn(cut.chalkLine));
        seconds(1.0f);
        EXPECT_TRUE(samePoint(drawnOnce(cut.piece).centre, cut.pieceDestination)) << cut.piece;
    }

    EXPECT_TRUE(samePoint(drawnOnce("cloth.png").centre, kInsideClothPoint));
    EXPECT_FALSE(isDrawn(kVerticalScissors));
    // The horizontal pair has stayed at {287, 3000} since cut 2 sent it away; the vertical pair is
    // no longer drawn at all.
    EXPECT_TRUE(samePoint(drawnOnce(kHorizontalScissors).centre, {287.0f, 3000.0f}));
    EXPECT_TRUE(samePoint(drawnOnce(kStepArrow).centre, kStepArrowPoint));

    // No fifth cut follows: a drag and release after the last one must stay silent for longer than
    // any cut lasts.
    stroke({100.0f, 300.0f}, {{150.0f, 320.0f}});
    seconds(4.0f);
    EXPECT_EQ(scissorsSounds(), 0u);

    tap(kStepArrowPoint.x, kStepArrowPoint.y);
    // The sound comes with the tap itself, while the new scene is running only after the next
    // frame.
    EXPECT_THAT(takeEffects(), ElementsAre("button.mp3"));
    frames(1);
    EXPECT_EQ(runningSceneName(), "textureview");
}

TEST_F(CuttingTest, TheSecondPairComesToRestUprightForTheLastCut) {
    startFirstCut();
    finishCut(kCuts[0]);
    dragAndRelease();
    finishCut(kCuts[1]);
    // Cut 2 leaves the vertical pair at {284, 200}, and cut 3 returns it to {287, 200}, so the two
    // rest points must not be swapped.
    EXPECT_TRUE(samePoint(drawnOnce(kVerticalScissors).centre, kScissorsRestPoint));
    dragAndRelease();
    finishCut(kCuts[2]);
    EXPECT_TRUE(samePoint(drawnOnce(kVerticalScissors).centre, {287.0f, 200.0f}));
    // Cut 3 turns the pair by 90 degrees. It must be back at exactly 0, or the last cut would
    // start with tilted scissors.
    EXPECT_EQ(scissors(kVerticalScissors).rotation(), 0.0f);
}

TEST_F(CuttingTest, TheBackKeyLeavesForTheMainMenuInTheMiddleOfACut) {
    startFirstCut();
    seconds(0.5f);
    backKeyPressed();
    frames(1);
    EXPECT_EQ(runningSceneName(), "HelloWorld");
    // Runs past the moment the 1 s cut would have ended. Silence shows that the cut does not play
    // on after its scene has been left.
    seconds(2.0f);
    EXPECT_EQ(scissorsSounds(), 0u);
}

}  // namespace
}  // namespace tinselfit::testing
