#pragma once

#include <span>

#include "engine/geometry.h"
#include "engine/menu.h"
#include "engine/sprite.h"

namespace tinselfit {

/// Where a thumbnail panel shows its pieces, in design space, and how a page turn sounds: one
/// constant row per scene.
struct ThumbnailPlaces {
    /// The slots' X from the left, all at slotY; a page fills them in thumbnail order.
    std::span<const float> slotX;
    float slotY;
    /// Where each page button stands while it can be used; otherwise it is parked at kOffscreen.
    engine::Vec2 forwardPoint;
    engine::Vec2 backPoint;
    const char* turnSound;
};

/// A panel that shows a long row of thumbnails a page at a time in a few slots, turned by a
/// page-forward and a page-back button. The scene owns every piece and keeps the page number as
/// its own int field; the functions below read and step it.
struct ThumbnailPanel {
    ThumbnailPlaces places;
    /// Thumbnail k (from 1) at index k - 1.
    std::span<engine::Sprite* const> thumbnails;
    /// Each button sits alone in a one-item menu, which is what moves.
    engine::MenuItemImage* forwardButton;
    engine::MenuItemImage* backButton;
    /// The scene's design-to-window scales and its button scale (uiScale).
    float xScale;
    float yScale;
    float uiScale;
};

/// Page 0 in the slots and the page-back button parked: how a panel opens. A page shows
/// thumbnails page * slots + 1 onwards in the slots, in order; every other thumbnail is parked at
/// kOffscreen, where touches cannot reach it.
void showFirstPage(const ThumbnailPanel& panel);

/// The page-forward button's press: it pulses and `page` goes up by one. A page that exists is
/// laid out with the turn sound; the page-back button comes back on page 1 and the forward button
/// parks on the last page. Past the last page, `page` is clamped with no sound and no layout.
void turnPageForward(const ThumbnailPanel& panel, int& page);

/// The page-back button's press, the mirror of turnPageForward: the forward button comes back on
/// the page before the last, the back button parks on page 0, and `page` never goes below 0.
void turnPageBack(const ThumbnailPanel& panel, int& page);

}  // namespace tinselfit
