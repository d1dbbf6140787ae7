/*
 * Plays through the cloth selection scene as a player would: paging through thirty cloths, tapping
 * one, waiting for it to land and going on with the step arrow. The fixture opens the scene and
 * turns drawn thumbnails back into cloth tags by their tint, so tests can speak of tags and slots.
 * Results are read from the last drawn frame, the effects played, the running scene's name and the
 * global clothtag. Taking effects empties the list, so a test that takes them midway checks later
 * sounds alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "case_name.h"
#include "scenes/scene_table.h"
#include "screen_support.h"
#include "shell/globals.h"
#include "workshop/expected_cloth_colours.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kThumbnail = "panelcolourcloth.png";
constexpr const char* kCloth = "IORN-pepar.png";
constexpr const char* kStepArrow = "next-button.png";
constexpr const char* kPageForward = "tailornext-button.png";
constexpr const char* kPageBack = "tailorprev-button.png";
constexpr engine::Vec2 kPageForwardPoint{727.0f, 256.0f};
constexpr engine::Vec2 kPageBackPoint{43.0f, 256.0f};
constexpr engine::Vec2 kStepArrowPoint{541.0f, 348.0f};
constexpr engine::Vec2 kTablePoint{381.0f, 595.0f};
// Slot centres from left to right. A cloth's slot is (tag - 1) % 4, so cloth 7 sits in slot 2, at
// x = 481.
constexpr float kSlotX[] = {111.0f, 301.0f, 481.0f, 661.0f};
constexpr float kSlotY = 112.0f;

class TailorviewTest : public ScreenFixture {
  protected:
    void SetUp() override { open("Tailorview"); }

    /// Taps the thumbnail slot and lets a frame run.
    void tapSlot(int slot) { tapAt({kSlotX[slot], kSlotY}); }

    /// The tags whose tints the thumbnails on screen show, left to right.
    std::vector<int> thumbnailTagsShown() const {
        // A thumbnail's tag is the row of its tint in the expected colour table, plus one. A tint
        // that is not in the table gives 0, which no test expects, so a wrong colour shows up as a
        // mismatch. The lookup stops at the first matching row.
        std::vector<int> tags;
        for (const DrawnPicture& thumbnail : drawnOnScreen(kThumbnail)) {
            const auto row = std::find(kExpectedClothColours.begin(), kExpectedClothColours.end(),
                                       thumbnail.colour);
            tags.push_back(row == kExpectedClothColours.end()
                               ? 0
                               : static_cast<int>(row - kExpectedClothColours.begin()) + 1);
        }
        return tags;
    }
    /// Quads of anything but the screen's own pictures: the landing's stars.
    std::size_t starsDrawn() const {
        // Works by exclusion: a picture added to the scene must be added to this list too, or it
        // is counted as a star.
        return drawnExcept({"tailorbackground.png", "game-wood.png", "tailorpanel.png", kCloth,
                            kPageForward, kPageBack, kThumbnail, kStepArrow, "decorationdori.png",
                            "panellight1.png", "panellight2.png", "panellight3.png",
                            "setting_home.png"});
    }
    // Walks the same list as thumbnailTagsShown(), so entry n of one result belongs to entry n of
    // the other.
    std::vector<float> thumbnailXsShown() const {
        std::vector<float> xs;
        for (const DrawnPicture& thumbnail : drawnOnScreen(kThumbnail)) {
            xs.push_back(thumbnail.centre.x);
        }
        return xs;
    }
};

TEST_F(TailorviewTest, OpensOnPageZeroWithNothingOnTheTable) {
    EXPECT_EQ(runningSceneName(), "Tailorview");
    EXPECT_THAT(thumbnailTagsShown(), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(thumbnailXsShown(), ElementsAre(111.0f, 301.0f, 481.0f, 661.0f));
    EXPECT_TRUE(samePoint(drawnOnce(kPageForward).centre, kPageForwardPoint));
    EXPECT_THAT(drawnOnScreen(kPageBack), IsEmpty());
    EXPECT_FALSE(isDrawn(kStepArrow));
    EXPECT_FALSE(isDrawn(kCloth));
    EXPECT_TRUE(isDrawn("tailorbackground.png"));
}

TEST_F(TailorviewTest, SetUpTellsTheHostItIsNotTheMainScreen) {
    // SetUp() has already shown the scene once; showing a fresh one runs its set-up again, and the
    // list must hold that one set of calls in this order.
    show(makeScene("Tailorview"));
    EXPECT_THAT(takeHostCalls(),
                ElementsAre("AnalyticsBridge.sendScreen(Tinselfit_Tailorview)",
                            "Tinselfit.mainScreenFalse()", "Tinselfit.hideMore()"));
}

struct PageCase {
    int page;
    std::vector<int> tags;
    bool backShown;
    bool forwardShown;

    friend void PrintTo(const PageCase& shown, std::ostream* out) { *out << "page " << shown.page; }
};

// Adds the parameter in a derived class, because GoogleTest wants one fixture class for a whole
// suite and the plain TEST_F cases have no parameter.
class TailorviewPagesTest : public TailorviewTest,
                            public ::testing::WithParamInterface<PageCase> {};

// Page p starts at tag 4p + 1. Thirty cloths fill seven pages of four and leave 29 and 30 for page
// 7, whose other two slots stay empty.
TEST_P(TailorviewPagesTest, EachPageShowsItsTagsInTheirSlotsWithTheEndButtonsParked) {
    const PageCase& expected = GetParam();
    // Page 0 needs no tap, and the expected effects are then an empty list.
    for (int page = 1; page <= expected.page; ++page) {
        tapAt(kPageForwardPoint);
    }
    EXPECT_EQ(takeEffects(), std::vector<std::string>(expected.page, "button.mp3"));
    EXPECT_EQ(thumbnailTagsShown(), expected.tags);
    std::vector<float> slots;
    for (int tag : expected.tags) {
        // For example tag 26 gives (26 - 1) % 4 = 1, so x = 301.
        slots.push_back(kSlotX[(tag - 1) % 4]);
    }
    EXPECT_EQ(thumbnailXsShown(), slots);
    EXPECT_EQ(!drawnOnScreen(kPageBack).empty(), expected.backShown);
    EXPECT_EQ(!drawnOnScreen(kPageForward).empty(), expected.forwardShown);
    if (expected.backShown) {
        EXPECT_TRUE(samePoint(drawnOnce(kPageBack).centre, kPageBackPoint));
    }
}

// Both ends and their neighbours are covered, which is where the page buttons appear and
// disappear.
INSTANTIATE_TEST_SUITE_P(Pages, TailorviewPagesTest,
                         ::testing::Values(PageCase{0, {1, 2, 3, 4}, false, true},
                                           PageCase{1, {5, 6, 7, 8}, true, true},
                                           PageCase{6, {25, 26, 27, 28}, true, true},
                                           PageCase{7, {29, 30}, true, false}),
                         PrintedCaseName());

TEST_F(TailorviewTest, PagingBackFromTheLastPageBringsTheForwardButtonBackAndParksBackAtZero) {
    for (int page = 1; page <= 7; ++page) {
        tapAt(kPageForwardPoint);
    }
    tapAt(kPageForwardPoint);  // parked: nothing there to tap
    tapAt(kPageBackPoint);
    EXPECT_THAT(thumbnailTagsShown(), ElementsAre(25, 26, 27, 28));
    EXPECT_TRUE(samePoint(drawnOnce(kPageForward).centre, kPageForwardPoint));
    for (int page = 5; page >= 0; --page) {
        tapAt(kPageBackPoint);
    }
    tapAt(kPageBackPoint);  // parked again
    EXPECT_THAT(thumbnailTagsShown(), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(drawnOnScreen(kPageBack), IsEmpty());
    // Seven taps forward, one back and six more back make 14 sounds. The two taps on parked
    // buttons add none.
    EXPECT_EQ(takeEffects(), std::vector<std::string>(14, "button.mp3"));
}

TEST_F(TailorviewTest, ATappedClothFliesFromItsSlotAndLandsTintedWithStars) {
    tapAt(kPageForwardPoint);
    takeEffects();
    tapSlot(2);  // cloth 7 on page 1
    EXPECT_EQ(clothtag, 7);
    EXPECT_THAT(takeEffects(), ElementsAre("button.mp3"));
    const DrawnPicture flying = drawnOnce(kCloth);
    // One frame of the flight has run.
    EXPECT_NEAR(flying.centre.x, 481.0f, 10.0f);
    // The flight drops 595 - 112 = 483 units in 60 frames, about 8 a frame, so one frame stays
    // within 10.
    EXPECT_NEAR(flying.centre.y, 112.0f, 10.0f);
    EXPECT_EQ(flying.colour, expectedClothColour(7));
    EXPECT_FALSE(isDrawn(kStepArrow));
    EXPECT_EQ(starsDrawn(), 0u);

    // Just past the one-second flight, while stars of the burst are still on screen.
    seconds(1.05f);
    EXPECT_THAT(takeEffects(), ElementsAre("dress apply sound.mp3"));
    // drawnOnce() also shows that the flying cloth is hidden once the table cloth appears;
    // otherwise the picture would be drawn twice.
    const DrawnPicture onTable = drawnOnce(kCloth);
    EXPECT_TRUE(samePoint(onTable.centre, kTablePoint));
    EXPECT_EQ(onTable.colour, expectedClothColour(7));
    EXPECT_EQ(onTable.opacity, 255);
    EXPECT_TRUE(samePoint(drawnOnce(kStepArrow).centre, kStepArrowPoint));
    EXPECT_GT(starsDrawn(), 0u);
}

// The first tap comes before any choice and the second in mid-flight. The whole test runs about
// 0.7 s after the slot tap, short of the landing, so the single sound is the thumbnail's.
TEST_F(TailorviewTest, TheStepArrowDoesNothingUntilAClothHasLanded) {
    tapAt(kStepArrowPoint);
    tapSlot(0);
    seconds(0.5f);
    tapAt(kStepArrowPoint);
    seconds(0.2f);
    EXPECT_EQ(runningSceneName(), "Tailorview");
    EXPECT_THAT(takeEffects(), ElementsAre("button.mp3"));
}

TEST_F(TailorviewTest, AfterALandingTheStepArrowGoesOnToSpraying) {
    tapSlot(1);
    seconds(1.1f);
    takeEffects();
    tapAt(kStepArrowPoint);
    // The scene change is checked after a further frame has run.
    frames(1);
    EXPECT_EQ(runningSceneName(), "Sprayview");
    EXPECT_THAT(takeEffects(), ElementsAre("button.mp3"));
}

TEST_F(TailorviewTest, ASecondTapDuringAFlightLandsBothAndTintsWithTheLastChoice) {
    tapSlot(0);
    seconds(0.5f);
    tapSlot(1);
    EXPECT_EQ(clothtag, 2);
    // One second after the first tap the first flight lands, with the second still halfway. The
    // tint comes from clothtag, which the second tap has already set to 2, so the table shows
    // cloth 2 early.
    seconds(0.5f);
    EXPECT_THAT(takeEffects(), ElementsAre("button.mp3", "button.mp3", "dress apply sound.mp3"));
    EXPECT_EQ(drawnOnce(kCloth).colour, expectedClothColour(2));  // the table; the flyer is hidden
    // Brings the second flight to 1.1 s, past its own landing, which plays the sound again and
    // leaves the table as it was.
    seconds(0.6f);
    EXPECT_THAT(takeEffects(), ElementsAre("dress apply sound.mp3"));
    const DrawnPicture onTable = drawnOnce(kCloth);
    EXPECT_TRUE(samePoint(onTable.centre, kTablePoint));
    EXPECT_EQ(onTable.colour, expectedClothColour(2));
}

// The first landing enables the arrow and a new flight does not take it away. clothtag changes at
// the tap and not at the landing, so the spraying scene already gets cloth 4.
TEST_F(TailorviewTest, LeavingBeforeTheNewerClothLandsCarriesTheNewerChoice) {
    tapSlot(0);
    seconds(1.1f);
    tapSlot(3);
    tapAt(kStepArrowPoint);
    frames(1);
    EXPECT_EQ(runningSceneName(), "Sprayview");
    EXPECT_EQ(clothtag, 4);
    EXPECT_EQ(drawnOnce(kCloth).colour, expectedClothColour(4));
}

TEST_F(TailorviewTest, ANewVisitStartsAfreshButKeepsTheChosenCloth) {
    tapSlot(2);
    seconds(1.1f);
    show(makeScene("Tailorview"));
    EXPECT_EQ(clothtag, 3);
    EXPECT_THAT(thumbnailTagsShown(), ElementsAre(1, 2, 3, 4));
    EXPECT_FALSE(isDrawn(kCloth));
    // clothtag still holds 3, but the arrow depends on a landing in this visit, so the tap leads
    // nowhere.
    tapAt(kStepArrowPoint);
    frames(1);
    EXPECT_EQ(runningSceneName(), "Tailorview");
}

}  // namespace
}  // namespace tinselfit::testing
