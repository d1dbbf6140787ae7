/*
 * Checks the thumbnail strip and the panel of category buttons by where their pictures are drawn.
 * The scene hides a piece by moving it to a far-off point, not by removing it, so the tests can
 * look up hidden pieces too and compare their exact parking points. Those points differ with the
 * piece and with the way it was hidden. A tap that hits a control plays one sound, so an empty
 * sound list shows that the tap reached nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "dressup/dressup_support.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr const char* kForwardArrow = "panel_next_button.png";
constexpr const char* kBackArrow = "panel_prev_button.png";
// Parking point of the strip's panel, close control and arrows after closing, and of the back
// arrow on a freshly opened strip.
constexpr engine::Vec2 kClosedPoint{2000000.0f, 20000000.0f};
// Parking point of thumbnails whose category is not open, and of category buttons on the panel
// page that is turned away.
constexpr engine::Vec2 kOtherCategoryPoint{200000.0f, 2000000.0f};

class DressUpStripTest : public DressUpFixture {
  protected:
    void SetUp() override { openDressUp(); }

    engine::Vec2 placeOf(const char* picture) const { return drawnOnce(picture).centre; }
    // Assumes a full page of four, which holds to the end because the item counts, 20 and 16,
    // divide by four. page(5) gives 5, 6, 7, 8.
    std::vector<int> page(int first) const { return {first, first + 1, first + 2, first + 3}; }
    /// Every thumbnail of the category sits at `point`.
    ::testing::AssertionResult allThumbnailsAt(const CategoryOnScreen& category,
                                               engine::Vec2 point) const {
        for (int item = 1; item <= category.items; ++item) {
            // Looks the picture up wherever it is drawn, since thumbnailsShown would pass over a
            // parked thumbnail. The first one out of place ends the check and is named in the
            // message.
            const engine::Vec2 place = drawnOnce(numbered(category.thumbnail, item)).centre;
            if (!samePoint(place, point)) {
                return ::testing::AssertionFailure()
                       << category.name << " " << item << ": " << samePoint(place, point).message();
            }
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(DressUpStripTest, ACategoryButtonOpensTheStripOnItsFirstPage) {
    openCategory(2);
    EXPECT_TRUE(samePoint(placeOf("newpanal.png"), {383.0f, 94.0f}));
    EXPECT_TRUE(samePoint(placeOf("panel-cancle-button.png"), kCloseControlPoint));
    EXPECT_TRUE(samePoint(placeOf(kForwardArrow), kStripForwardPoint));
    // Page zero has nothing before it, so the back arrow stays parked while the forward arrow is
    // in reach.
    EXPECT_TRUE(samePoint(placeOf(kBackArrow), kClosedPoint));
    EXPECT_THAT(thumbnailsShown(categoryOnScreen(2)), ElementsAre(1, 2, 3, 4));
    for (int item = 1; item <= 4; ++item) {
        const DrawnPicture thumbnail =
            drawnOnce(numbered("tinselfit_panel_pant_ipad (%d).png", item));
        // 180 x 170 at uiScale x 0.7.
        EXPECT_NEAR(thumbnail.size.width, 126.0f, 0.01f);
        EXPECT_NEAR(thumbnail.size.height, 119.0f, 0.01f);
    }
    // Opening one category must leave the other six parked in full, or their thumbnails could lie
    // over the open page.
    for (const CategoryOnScreen& other : kCategoriesOnScreen) {
        if (other.code != 2) {
            EXPECT_TRUE(allThumbnailsAt(other, kOtherCategoryPoint));
        }
    }
}

/// Paging a category to its last page and back again.
struct PagingCase {
    int code;
    // Counted from zero: 20 items fill pages 0 to 4, and 16 fill pages 0 to 3.
    int lastPage;
    // Part of the case because categories park the arrow at different points on their last page.
    engine::Vec2 forwardArrowOnLastPage;

    // Makes GoogleTest show the category's name for a case in place of its raw bytes.
    friend void PrintTo(const PagingCase& paging, std::ostream* out) {
        *out << categoryOnScreen(paging.code).name;
    }
};

class DressUpPagingTest : public DressUpStripTest,
                          public ::testing::WithParamInterface<PagingCase> {};

TEST_P(DressUpPagingTest, PagesToTheEndAndBackWithTheArrowsOnScreenOnlyWhereTheyWork) {
    const PagingCase& paging = GetParam();
    const CategoryOnScreen& category = categoryOnScreen(paging.code);
    openCategory(paging.code);
    takeEffects();
    // The number is the page reached by the tap, so it starts at 1. Page 2 begins with item 2 * 4
    // + 1 = 9 and shows 9 to 12.
    for (int shown = 1; shown <= paging.lastPage; ++shown) {
        tapAt(kStripForwardPoint);
        EXPECT_THAT(takeEffects(), ElementsAre(kDressUpSound));
        EXPECT_THAT(thumbnailsShown(category), ElementsAreArray(page(shown * 4 + 1)));
        EXPECT_TRUE(samePoint(placeOf(kBackArrow), kStripBackPoint));
        const engine::Vec2 forward =
            shown == paging.lastPage ? paging.forwardArrowOnLastPage : kStripForwardPoint;
        // The arrow must leave with the very tap that reaches the last page, not with the one
        // after it.
        EXPECT_TRUE(samePoint(placeOf(kForwardArrow), forward)) << "page " << shown;
    }
    // The forward arrow is out of reach now.
    tapAt(kStripForwardPoint);
    // Silence shows that the tap found no arrow, so no page past the last can be reached.
    EXPECT_THAT(takeEffects(), IsEmpty());

    // Starts one below the last page, because the first back tap already leaves it. Going down to
    // zero covers each page again from the other side.
    for (int shown = paging.lastPage - 1; shown >= 0; --shown) {
        tapAt(kStripBackPoint);
        EXPECT_THAT(takeEffects(), ElementsAre(kDressUpSound));
        EXPECT_THAT(thumbnailsShown(category), ElementsAreArray(page(shown * 4 + 1)));
        // Holds from the first back tap on: leaving the last page brings the forward arrow back at
        // once.
        EXPECT_TRUE(samePoint(placeOf(kForwardArrow), kStripForwardPoint));
        // Paging back to zero parks the back arrow at a different point from the one used when the
        // strip opens.
        const engine::Vec2 back =
            shown == 0 ? engine::Vec2{2000000.0f, 200000.0f} : kStripBackPoint;
        EXPECT_TRUE(samePoint(placeOf(kBackArrow), back)) << "page " << shown;
    }
    tapAt(kStripBackPoint);
    EXPECT_THAT(takeEffects(), IsEmpty());
    // The unanswered tap must not have changed the page either.
    EXPECT_THAT(thumbnailsShown(category), ElementsAre(1, 2, 3, 4));
}

// Covers both item counts and both panel pages: suit and goggles with 20 items, gifts with 16.
INSTANTIATE_TEST_SUITE_P(DressUp, DressUpPagingTest,
                         ::testing::Values(PagingCase{1, 4, {2000000.0f, 200000.0f}},
                                           PagingCase{4, 3, {20000000.0f, 20000000.0f}},
                                           PagingCase{7, 4, {2000000.0f, 200000.0f}}),
                         PrintedCaseName());

TEST_F(DressUpStripTest, ReopeningTheOpenCategoryReturnsItToPageZero) {
    openCategory(3);
    tapAt(kStripForwardPoint);
    tapAt(kStripForwardPoint);
    EXPECT_THAT(thumbnailsShown(categoryOnScreen(3)), ElementsAre(9, 10, 11, 12));
    // The category's own button is tapped while it is open on page 2, so the page has to be reset
    // even though the category stays the same.
    openCategory(3);
    EXPECT_THAT(thumbnailsShown(categoryOnScreen(3)), ElementsAre(1, 2, 3, 4));
    // The back arrow lies at the opening's parking point, not at the one paging leaves, so
    // reopening lays the strip out afresh.
    EXPECT_TRUE(samePoint(placeOf(kBackArrow), kClosedPoint));
    EXPECT_TRUE(samePoint(placeOf(kForwardArrow), kStripForwardPoint));
}

TEST_F(DressUpStripTest, EachCategoryOpensOnPageZeroWhateverItShowedBefore) {
    // Leaves the suit on page 1 and the pants on page 2 before returning, so a page remembered for
    // either category would show up below.
    openCategory(1);
    tapAt(kStripForwardPoint);
    openCategory(2);
    tapAt(kStripForwardPoint);
    tapAt(kStripForwardPoint);
    openCategory(1);
    EXPECT_THAT(thumbnailsShown(categoryOnScreen(1)), ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(allThumbnailsAt(categoryOnScreen(2), kOtherCategoryPoint));
}

TEST_F(DressUpStripTest, APageChangeNeverMovesOtherCategoriesThumbnails) {
    openCategory(2);
    // Closing first makes the gifts open from a parked strip, with the pants opened earlier; the
    // page change after that may move gift thumbnails only.
    tapAt(kCloseControlPoint);
    openCategory(4);
    tapAt(kStripForwardPoint);
    for (const CategoryOnScreen& other : kCategoriesOnScreen) {
        if (other.code != 4) {
            EXPECT_TRUE(allThumbnailsAt(other, kOtherCategoryPoint));
        }
    }
}

TEST_F(DressUpStripTest, TheCloseControlParksTheStripsPiecesAndEveryThumbnail) {
    openCategory(5);
    // Page 1 has both arrows in reach, so the closing has to move the two of them away.
    tapAt(kStripForwardPoint);
    takeEffects();
    tapAt(kCloseControlPoint);
    EXPECT_THAT(takeEffects(), ElementsAre(kDressUpSound));
    for (const char* piece :
         {"newpanal.png", "panel-cancle-button.png", kForwardArrow, kBackArrow}) {
        EXPECT_TRUE(samePoint(placeOf(piece), kClosedPoint)) << piece;
    }
    for (const CategoryOnScreen& category : kCategoriesOnScreen) {
        // Includes the category that was open: its thumbnails go to the same point as the others'.
        EXPECT_TRUE(allThumbnailsAt(category, kOtherCategoryPoint));
    }
    // A tap on the parked close control's place does nothing more.
    tapAt(kCloseControlPoint);
    // The control is parked by now, so its old place no longer answers.
    EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(DressUpStripTest, TheCategoryPanelsArrowsSwapItsPagesAndLeaveTheStripOpen) {
    openCategory(3);
    takeEffects();
    tapAt(kDownArrowPoint);
    EXPECT_THAT(takeEffects(), ElementsAre(kDressUpSound));
    for (const CategoryOnScreen& category : kCategoriesOnScreen) {
        // Buttons of the page being shown stand in the column at their own height, and the rest
        // share one parking point. That keeps buttons with equal heights, such as suit and shoes,
        // from overlapping.
        const engine::Vec2 expected =
            category.panelPage == 1 ? engine::Vec2{690.0f, category.panelY} : kOtherCategoryPoint;
        EXPECT_TRUE(samePoint(placeOf(category.button), expected)) << category.name;
    }
    EXPECT_TRUE(samePoint(placeOf("background-button.png"), kBackgroundButtonPoint));
    // The arrow just used is parked and the opposite one appears, so only the arrow that leads to
    // the other page can be tapped.
    EXPECT_TRUE(samePoint(placeOf("down-button.png"), {200000.0f, 200000.0f}));
    EXPECT_TRUE(samePoint(placeOf("up-button.png"), kUpArrowPoint));
    // The cap's button is parked now, yet its strip stays open on the same page.
    EXPECT_THAT(thumbnailsShown(categoryOnScreen(3)), ElementsAre(1, 2, 3, 4));

    tapAt(kUpArrowPoint);
    EXPECT_THAT(takeEffects(), ElementsAre(kDressUpSound));
    // The same check with the pages exchanged, which shows that turning back restores the first
    // layout in full.
    for (const CategoryOnScreen& category : kCategoriesOnScreen) {
        const engine::Vec2 expected =
            category.panelPage == 0 ? engine::Vec2{690.0f, category.panelY} : kOtherCategoryPoint;
        EXPECT_TRUE(samePoint(placeOf(category.button), expected)) << category.name;
    }
    EXPECT_TRUE(samePoint(placeOf("down-button.png"), kDownArrowPoint));
    EXPECT_TRUE(samePoint(placeOf("up-button.png"), {200000.0f, 200000.0f}));
    EXPECT_THAT(thumbnailsShown(categoryOnScreen(3)), ElementsAre(1, 2, 3, 4));
}

}  // namespace
}  // namespace tinselfit::testing
