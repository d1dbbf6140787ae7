/*
 * Builds the furniture shared by the workshop screens out of the frame's sprite and button
 * helpers. The page buttons are kept in members, and thumbnailPanel() hands them on together with
 * the screen's scales, so addPageButtons() has to run before a panel is asked for.
 */
#include "workshop/workshop_frame.h"

#include "engine/actions.h"
#include "shell/globals.h"
#include "workshop/cloth_catalogue.h"
#include "workshop/workshop_background.h"

namespace tinselfit {
namespace {

constexpr int kPageButtonZ = 25;
constexpr float kPanelLightSecondsPerFrame = 1.0f;

}  // namespace

// The three pieces share z 0, so nothing but the order of these calls stacks them; the backdrop
// must stay first.
void WorkshopFrame::addWorkbench() {
    addWorkshopBackground(*this, windowSize, xScale, yScale);
    addFullScaleSprite("game-wood.png", 381.0f, 592.0f, 0);
    addFullScaleSprite("decorationdori.png", 387.0f, 850.0f, 0);
}

engine::Sprite* WorkshopFrame::addWorkbenchCloth(const std::string& picture) {
    engine::Sprite* cloth = addFullScaleSprite(picture, 381.0f, 595.0f, 0);
    // The tint reads clothtag once, here; a later change of the chosen cloth does not recolour
    // this sprite.
    tintWithCloth(*cloth, clothtag);
    return cloth;
}

void WorkshopFrame::addPageButtons(std::function<void()> forward, std::function<void()> back) {
    pageForwardButton_ =
        addButton("tailornext-button.png", kPageForwardPoint.x, kPageForwardPoint.y, uiScale(),
                  uiScale() * 0.8f, kPageButtonZ, std::move(forward));
    pageBackButton_ = addButton("tailorprev-button.png", 0.0f, 0.0f, uiScale(), uiScale(),
                                kPageButtonZ, std::move(back));
}

ThumbnailPanel WorkshopFrame::thumbnailPanel(const ThumbnailPlaces& places,
                                             std::span<engine::Sprite* const> thumbnails) const {
    // Both button pointers are copied as they stand; before addPageButtons() they are null.
    return {.places = places,
            .thumbnails = thumbnails,
            .forwardButton = pageForwardButton_,
            .backButton = pageBackButton_,
            .xScale = xScale,
            .yScale = yScale,
            .uiScale = uiScale()};
}

void WorkshopFrame::addPanelLight() {
    engine::Sprite* light = addFullScaleSprite("panellight1.png", 366.0f, 199.0f, 0);
    // One round takes 3 x 1.0 = 3 seconds and starts on the picture the sprite already shows.
    light->runAction(engine::repeatForever(engine::animate(
        {"panellight1.png", "panellight2.png", "panellight3.png"}, kPanelLightSecondsPerFrame)));
}

}  // namespace tinselfit
