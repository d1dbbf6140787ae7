#pragma once

#include <span>

#include "engine/geometry.h"
#include "engine/menu.h"
#include "engine/sprite.h"

namespace tinselfit {

/// A panel that shows a long row of thumbnails a page at a time in a few slots, turned by a
/// page-forward and a page-back button. The scene owns every piece and keeps the page number as
/// its own int field; the functions below read and step it.
struct ThumbnailPanel {
    /// Thumbnail k (from 1) at index k - 1.
    std::span<engine::Sprite* const> thumbnails;
    /// The slots' design X from the left, all at slotY; a page fills them in thumbnail order.
    std::span<const float> slotX;
    float slotY;
    /// Each button sits alone in a one-item menu, which is what moves. A button stands at its
    /// design point while it can be used and is parked at kOffscreen otherwise.
    engine::MenuItemImage* forwardButton;
    engine::Vec2 forwardPoint;
    engine::MenuItemImage* backButton;
    engine::Vec2 backPoint;
    /// The effect played on every page turn.
    const char* turnSound;
    /// The scene's design-to-window scales and its button scale (uiScale).
    float xScale;
    float yScale;
    float uiScale;
};

/// The last page: the one that holds the last thumbnail.
int lastPage(const ThumbnailPanel& panel);

/// Page 0 in the slots and the page-back button parked: how a panel opens.
void showFirstPage(const ThumbnailPanel& panel);

/// Thumbnails page * slots + 1 up to the last that fits go into the slots in order; every other
/// thumbnail is parked at kOffscreen, where touches cannot reach it.
void layOutPage(const ThumbnailPanel& panel, int page);

/// The page-forward button's press: it pulses and `page` goes up by one. A page that exists is
/// laid out with the turn sound; the page-back button comes back on page 1 and the forward button
/// parks on the last page. Past the last page, `page` is clamped with no sound and no layout.
void turnPageForward(const ThumbnailPanel& panel, int& page);

/// The page-back button's press, the mirror of turnPageForward: the forward button comes back on
/// the page before the last, the back button parks on page 0, and `page` never goes below 0.
void turnPageBack(const ThumbnailPanel& panel, int& page);

}  // namespace tinselfit
