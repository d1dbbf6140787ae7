/*
 * Follows an item from the tap on its thumbnail to its landing, checking each stage by where
 * pictures are drawn, which sounds played and which lines were logged. A take call empties its
 * recorder, so the tests discard earlier output just before the step they check. Time runs in
 * frames of 1/60 s: a flight lasts 30 of them, and the tap itself spends the first. Once started,
 * a flight lands even if another category is opened or the strip is closed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dressup/dressup_support.h"
#include "scenes/scene_table.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kFlightSeconds = 0.5f;
// The suit drawn here before the first suit landing has the same picture as suit item 1, so only
// its place tells them apart.
constexpr engine::Vec2 kWorkshopSuitPoint{372.0f, 429.0f};

class DressUpFlightTest : public DressUpFixture {
  protected:
    void SetUp() override { openDressUp(); }

    /// Where the category's flying item is drawn (none while it is hidden).
    std::vector<engine::Vec2> flyingPlaces(const CategoryOnScreen& category, int item) const {
        std::vector<engine::Vec2> places;
        for (const engine::Vec2& place : placesOf(numbered(category.flying, item))) {
            // Drops the resting sprites that may share the flying picture. A flying item that has
            // reached the worn place would be dropped as well, so flights are measured a step
            // before their end.
            if (!samePoint(place, category.wornPlace) && !samePoint(place, kWorkshopSuitPoint)) {
                places.push_back(place);
            }
        }
        return places;
    }
    // The extra 0.05 s is three frames, enough to be past the landing frame.
    void land() { seconds(kFlightSeconds + 0.05f); }
};

class DressUpEveryCategoryTest : public DressUpFlightTest,
                                 public ::testing::WithParamInterface<CategoryOnScreen> {};

TEST_P(DressUpEveryCategoryTest, ATappedThumbnailFliesFromItsSlotAndIsWornWhenItLands) {
    const CategoryOnScreen& category = GetParam();
    // Turning the panel beforehand and dropping its sound leaves openCategory with exactly one
    // sound to make.
    turnPanelTo(category.panelPage);
    takeEffects();
    openCategory(category.code);
    EXPECT_THAT(takeEffects(), ElementsAre(kDressUpSound));
    // Item 7 of page 1 sits in slot 2.
    tapAt(kStripForwardPoint);
    takeEffects();
    takeGameLines();

    tapItem(7);
    const std::vector<std::string> tapLines = takeGameLines();
    // The suit's row has an empty tap line, so its tap must log nothing at all.
    if (std::string(category.tapLine).empty()) {
        EXPECT_THAT(tapLines, IsEmpty());
    } else {
        EXPECT_THAT(tapLines, ElementsAre(numbered(category.tapLine, 7)));
    }
    EXPECT_THAT(takeEffects(), ElementsAre(kDressUpSound));
    const std::vector<engine::Vec2> start = flyingPlaces(category, 7);
    ASSERT_EQ(start.size(), 1u);
    const engine::Vec2 slot = kItemSlots[2];
    // One frame's share of the path. For the cap, (465, 80) to (354, 696) gives (-3.7, 20.53), so
    // the first frame draws it near (461.3, 100.5).
    const engine::Vec2 step = (category.flightTarget - slot) * (1.0f / 30.0f);
    EXPECT_TRUE(samePoint(start.front(), slot + step));
    // The suit worn at the start is drawn at the workshop point, which counts as 0; the other
    // categories start with item 1.
    EXPECT_EQ(wornItem(category), category.code == 1 ? 0 : 1);

    // This is 28 frames, which with the tap's own makes 29 of 30, one step short of the target.
    seconds(kFlightSeconds - 2.0f / 60.0f);
    ASSERT_EQ(flyingPlaces(category, 7).size(), 1u);
    EXPECT_TRUE(samePoint(flyingPlaces(category, 7).front(), category.flightTarget - step));
    EXPECT_THAT(takeEffects(), IsEmpty());

    land();
    EXPECT_THAT(flyingPlaces(category, 7), IsEmpty());
    EXPECT_EQ(wornItem(category), 7);
    EXPECT_THAT(takeEffects(), ElementsAre(kApplySound));
    EXPECT_THAT(takeGameLines(), ElementsAre(numbered(category.landingLine, 7)));
    ASSERT_EQ(sparklePoints().size(), 1u);
    EXPECT_TRUE(samePoint(sparklePoints().front(), category.sparklePoint));
    // The strip stays open on its page.
    EXPECT_THAT(thumbnailsShown(category), ElementsAre(5, 6, 7, 8));
}

INSTANTIATE_TEST_SUITE_P(DressUp, DressUpEveryCategoryTest,
                         ::testing::ValuesIn(kCategoriesOnScreen),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DressUpFlightTest, ASecondTapDuringAFlightLandsTwiceAndTheLastChoiceIsWorn) {
    const CategoryOnScreen& cap = categoryOnScreen(3);
    openCategory(3);
    tapItem(2);
    seconds(0.25f);
    tapItem(4);
    // One flying item: it jumps to the new slot with the new picture.
    EXPECT_THAT(flyingPlaces(cap, 2), IsEmpty());
    ASSERT_EQ(flyingPlaces(cap, 4).size(), 1u);
    // One frame into the new flight: 657 - 303 / 30 = 646.9.
    EXPECT_NEAR(flyingPlaces(cap, 4).front().x, 657.0f - (657.0f - 354.0f) / 30.0f, 0.1f);
    takeEffects();
    takeGameLines();

    // The first flight's landing already wears the last choice and hides the flying item.
    seconds(0.25f);
    // The first flight is now 32 frames old and has landed; the second is at 16 and has not.
    EXPECT_THAT(flyingPlaces(cap, 4), IsEmpty());
    EXPECT_EQ(wornItem(cap), 4);
    EXPECT_THAT(takeGameLines(), ElementsAre("cap=4"));
    EXPECT_EQ(sparklePoints().size(), 1u);

    // Eighteen more frames bring the second flight to 34, past its landing. The sounds were not
    // taken in between, so both landings show up together below.
    seconds(0.3f);
    EXPECT_THAT(takeGameLines(), ElementsAre("cap=4"));
    EXPECT_THAT(takeEffects(), ElementsAre(kApplySound, kApplySound));
    EXPECT_EQ(wornItem(cap), 4);
    EXPECT_THAT(flyingPlaces(cap, 4), IsEmpty());
    EXPECT_EQ(sparklePoints().size(), 2u);
}

TEST_F(DressUpFlightTest, AFlightLandsAfterAnotherCategoryWasOpened) {
    const CategoryOnScreen& pants = categoryOnScreen(2);
    openCategory(2);
    tapItem(3);
    openCategory(7);
    EXPECT_THAT(thumbnailsShown(categoryOnScreen(7)), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(thumbnailsShown(pants), IsEmpty());
    // The pants log the same line for the tap and the landing, so the tap's line must go first or
    // it would be counted too.
    takeGameLines();
    land();
    EXPECT_EQ(wornItem(pants), 3);
    EXPECT_THAT(takeGameLines(), ElementsAre("pent=3"));
    // The landing dresses the category the item was tapped in, not the one open by then.
    EXPECT_EQ(wornItem(categoryOnScreen(7)), 1);
}

TEST_F(DressUpFlightTest, ClosingTheStripHidesOnlyTheSuitsFlyingItemAndBothFlightsLand) {
    const CategoryOnScreen& suit = categoryOnScreen(1);
    const CategoryOnScreen& gift = categoryOnScreen(4);
    openCategory(1);
    tapItem(2);
    openCategory(4);
    tapItem(3);
    takeEffects();
    tapAt(kCloseControlPoint);
    EXPECT_THAT(takeEffects(), ElementsAre(kDressUpSound));
    // Only four frames have passed since the suit was tapped, so its item is gone because of the
    // closing, not because it landed.
    EXPECT_THAT(flyingPlaces(suit, 2), IsEmpty());
    EXPECT_EQ(flyingPlaces(gift, 3).size(), 1u);
    EXPECT_THAT(thumbnailsShown(gift), IsEmpty());
    EXPECT_TRUE(drawnOnScreen("newpanal.png").empty());
    EXPECT_TRUE(drawnOnScreen("panel-cancle-button.png").empty());

    land();
    EXPECT_EQ(wornItem(suit), 2);
    EXPECT_EQ(wornItem(gift), 3);
    EXPECT_EQ(sparklePoints().size(), 2u);
}

TEST_F(DressUpFlightTest, TheFirstSuitLandingHidesTheWorkshopSuitForGood) {
    const CategoryOnScreen& suit = categoryOnScreen(1);
    openCategory(1);
    EXPECT_TRUE(isDrawn(kDefaultSuit));
    tapItem(3);
    land();
    EXPECT_THAT(drawnAt(kWorkshopSuitPoint), IsEmpty());
    EXPECT_EQ(wornItem(suit), 3);
    EXPECT_THAT(takeGameLines(), ElementsAre("tshirt=3"));

    // Item 1 has the workshop suit's picture, so this shows that wearing it again uses the worn
    // sprite and does not bring the old one back.
    tapItem(1);
    land();
    EXPECT_THAT(drawnAt(kWorkshopSuitPoint), IsEmpty());
    EXPECT_EQ(wornItem(suit), 1);
}

TEST_F(DressUpFlightTest, EveryLandingAddsASparkleThatGoesOnceItsLastParticleHasDied) {
    openCategory(6);
    // Item 1 is already worn at the start, yet tapping it still flies, lands and sparkles.
    for (int item : {1, 2, 3}) {
        tapItem(item);
        land();
        EXPECT_EQ(sparklePoints().size(), 1u) << item;
        // Half a second of emission, then particles that live at most 0.95 s.
        seconds(1.5f);
        // The longest life is 0.5 + 0.95 = 1.45 s, so each round starts without the previous
        // sparkle.
        EXPECT_THAT(sparklePoints(), IsEmpty()) << item;
    }
    EXPECT_EQ(wornItem(categoryOnScreen(6)), 3);
}

TEST_F(DressUpFlightTest, AfterClosingTheStripATapWhereThumbnailsWereFliesNothing) {
    openCategory(5);
    tapAt(kCloseControlPoint);
    takeEffects();
    for (const engine::Vec2& slot : kItemSlots) {
        tapAt(slot);
    }
    EXPECT_THAT(takeEffects(), IsEmpty());
    // Waits out a whole flight, so that one started silently would have landed and left a sparkle.
    land();
    EXPECT_THAT(sparklePoints(), IsEmpty());
    EXPECT_EQ(wornItem(categoryOnScreen(5)), 1);
}

}  // namespace
}  // namespace tinselfit::testing
