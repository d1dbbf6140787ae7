/*
 * Moves the pieces it is handed between on-screen design points and far-away parking points;
 * nothing is created or destroyed here. open() puts out the panel, close control and forward arrow
 * and fills the slots through showPage(), and close() parks everything again. Neither the open
 * category nor the current page is remembered, so the caller passes them in and moves the arrows
 * itself when paging.
 */
#include "dressup/item_strip.h"

#include "common/button_place.h"
#include "common/design_space.h"

namespace tinselfit {
namespace {

constexpr std::array<float, ItemStrip::kSlotCount> kSlotX{100.0f, 280.0f, 465.0f, 657.0f};
constexpr float kSlotY = 80.0f;

// Design points while the strip shows.
constexpr engine::Vec2 kPanelPoint{383.0f, 94.0f};
constexpr engine::Vec2 kCloseControlPoint{53.0f, 228.0f};
constexpr engine::Vec2 kForwardArrowPoint{522.0f, 180.0f};
constexpr engine::Vec2 kBackArrowPoint{144.0f, 180.0f};

/// Where a closed strip's pieces wait, and the back arrow while page 0 shows after opening.
constexpr engine::Vec2 kClosedPoint{2000000.0f, 20000000.0f};
constexpr engine::Vec2 kBackArrowFirstPagePoint{2000000.0f, 200000.0f};
/// Thumbnails of the categories that are not open.
constexpr engine::Vec2 kOtherCategoryPoint{200000.0f, 2000000.0f};

}  // namespace

// Items count from 1 and wrap every four slots: item 6 gives (6 - 1) % 4 = 1, so x is 280. An item
// below 1 would index outside the table.
engine::Vec2 ItemStrip::slotPoint(int item) {
    return {kSlotX[static_cast<std::size_t>((item - 1) % kSlotCount)], kSlotY};
}

ItemStrip::ItemStrip(Pieces pieces, float xScale, float yScale)
    : pieces_(std::move(pieces)), xScale_(xScale), yScale_(yScale) {}

const std::vector<engine::Sprite*>& ItemStrip::thumbnailsOf(const DressUpCategory& category) const {
    return pieces_.thumbnails[static_cast<std::size_t>(category.code - 1)];
}

void ItemStrip::open(const DressUpCategory& category) {
    pieces_.closeControl->setPosition(designPoint(kCloseControlPoint));
    showForwardArrow();
    pieces_.panel->setPosition(designPoint(kPanelPoint));
    // Page 0 has no page before it, so the back arrow starts parked; showPage() leaves both arrows
    // alone.
    placeButton(*pieces_.backArrow, kClosedPoint);
    showPage(category, 0);
    parkThumbnailsOfOtherCategories(category);
}

void ItemStrip::showPage(const DressUpCategory& category, int page) {
    // Page 1 covers items 5 to 8; with six items, 5 and 6 fill the first two slots and the others
    // stay empty. Every item is repositioned, which also clears the page shown before.
    const int first = page * kSlotCount + 1;
    const int last = first + kSlotCount - 1;
    const std::vector<engine::Sprite*>& thumbnails = thumbnailsOf(category);
    for (int item = 1; item <= category.items; ++item) {
        engine::Sprite& thumbnail = *thumbnails[static_cast<std::size_t>(item - 1)];
        if (item >= first && item <= last) {
            thumbnail.setPosition(designPoint(slotPoint(item)));
        } else {
            thumbnail.setPosition(kOffscreen);
        }
    }
}

// All categories share the same four slots, so thumbnails left there by another category would
// overlap the open one's.
void ItemStrip::parkThumbnailsOfOtherCategories(const DressUpCategory& open) {
    for (const DressUpCategory& category : kDressUpCategories) {
        if (category.code == open.code) {
            continue;
        }
        for (engine::Sprite* thumbnail : thumbnailsOf(category)) {
            thumbnail->setPosition(kOtherCategoryPoint);
        }
    }
}

void ItemStrip::close() {
    pieces_.closeControl->setPosition(kClosedPoint);
    placeButton(*pieces_.forwardArrow, kClosedPoint);
    pieces_.panel->setPosition(kClosedPoint);
    placeButton(*pieces_.backArrow, kClosedPoint);
    for (const std::vector<engine::Sprite*>& thumbnails : pieces_.thumbnails) {
        for (engine::Sprite* thumbnail : thumbnails) {
            thumbnail->setPosition(kOtherCategoryPoint);
        }
    }
}

void ItemStrip::showBackArrow() {
    placeButton(*pieces_.backArrow, designPoint(kBackArrowPoint));
}

void ItemStrip::parkBackArrowOnFirstPage() {
    placeButton(*pieces_.backArrow, kBackArrowFirstPagePoint);
}

void ItemStrip::showForwardArrow() {
    placeButton(*pieces_.forwardArrow, designPoint(kForwardArrowPoint));
}

void ItemStrip::parkForwardArrowOnLastPage(const DressUpCategory& category) {
    // This point is used as it stands, without the window scaling that designPoint() applies to
    // the visible position.
    placeButton(*pieces_.forwardArrow, category.forwardArrowParkedOnLastPage);
}

}  // namespace tinselfit
