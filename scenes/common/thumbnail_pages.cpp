/*
 * Turns the pages of a thumbnail panel by moving sprites and buttons, without creating or hiding
 * anything. The scene holds the page number; a turn steps it, lays out the page if it exists,
 * parks or returns the buttons at either end, and clamps the number last.
 */
#include "common/thumbnail_pages.h"

#include <algorithm>

#include "common/animations.h"
#include "common/button_place.h"
#include "common/design_space.h"
#include "engine/audio.h"
#include "engine/engine.h"

namespace tinselfit {
namespace {

int slotCount(const ThumbnailPanel& panel) {
    return static_cast<int>(panel.places.slotX.size());
}

int thumbnailCount(const ThumbnailPanel& panel) {
    return static_cast<int>(panel.thumbnails.size());
}

engine::Vec2 windowPoint(const ThumbnailPanel& panel, engine::Vec2 design) {
    return {design.x * panel.xScale, design.y * panel.yScale};
}

void playTurnSound(const ThumbnailPanel& panel) {
    engine::Engine::current().audio().playEffect(panel.places.turnSound);
}

/// The page that holds the last thumbnail.
int lastPage(const ThumbnailPanel& panel) {
    // Whole-number division from the last index: 10 thumbnails in 4 slots give 9 / 4 = 2, and 8
    // give 7 / 4 = 1. The panel must have at least one slot.
    return (thumbnailCount(panel) - 1) / slotCount(panel);
}

void layOutPage(const ThumbnailPanel& panel, int page) {
    // Thumbnails count from 1. With 10 of them in 4 slots, page 2 runs from 9 to 12, cut to 10, so
    // its last two slots stay empty.
    const int first = page * slotCount(panel) + 1;
    const int last = std::min(first + slotCount(panel) - 1, thumbnailCount(panel));
    for (int k = 1; k <= thumbnailCount(panel); ++k) {
        engine::Sprite& thumbnail = *panel.thumbnails[static_cast<std::size_t>(k - 1)];
        if (k >= first && k <= last) {
            const float x = panel.places.slotX[static_cast<std::size_t>(k - first)];
            thumbnail.setPosition(windowPoint(panel, {x, panel.places.slotY}));
        } else {
            thumbnail.setPosition(kOffscreen);
        }
    }
}

}  // namespace

// Leaves the forward button where it is and does not see the page number, which the caller must
// hold at 0 to match.
void showFirstPage(const ThumbnailPanel& panel) {
    placeButton(*panel.backButton, kOffscreen);
    layOutPage(panel, 0);
}

void turnPageForward(const ThumbnailPanel& panel, int& page) {
    panel.forwardButton->runAction(pulse(panel.uiScale));
    page += 1;
    const int last = lastPage(panel);
    if (page >= 1 && page <= last) {
        playTurnSound(panel);
        layOutPage(panel, page);
        if (page == 1) {
            placeButton(*panel.backButton, windowPoint(panel, panel.places.backPoint));
        }
        if (page == last) {
            placeButton(*panel.forwardButton, kOffscreen);
        }
    }
    // Undoes a step past the end: with last page 2, a press there makes 3, skips the layout and
    // returns to 2.
    page = std::min(page, last);
}

void turnPageBack(const ThumbnailPanel& panel, int& page) {
    panel.backButton->runAction(pulse(panel.uiScale));
    page -= 1;
    const int last = lastPage(panel);
    if (page >= 0 && page <= last - 1) {
        playTurnSound(panel);
        layOutPage(panel, page);
        // The forward button is parked only on the last page, so only the step off that page
        // brings it back. With two pages, page 0 passes this test and the next one.
        if (page == last - 1) {
            placeButton(*panel.forwardButton, windowPoint(panel, panel.places.forwardPoint));
        }
        if (page == 0) {
            placeButton(*panel.backButton, kOffscreen);
        }
    }
    page = std::max(page, 0);
}

}  // namespace tinselfit
