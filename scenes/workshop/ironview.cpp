#include "workshop/ironview.h"

#include <algorithm>

#include "common/animations.h"
#include "common/design_space.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "shell/globals.h"
#include "workshop/cloth_catalogue.h"

namespace tinselfit {
namespace {

constexpr int kIronZ = 10;
/// Right of this design X the iron stays where it is and nothing dries.
constexpr float kIronReachX = 700.0f;

std::uint8_t opacityOf(int counter) {
    return static_cast<std::uint8_t>(std::clamp(counter, 0, 255));
}

}  // namespace

void Ironview::resetState() {
    wetness = {255, 255, 255};
    pressedClothOpacity = 0;
}

void Ironview::build() {
    addWorkbench();
    cloth_ = addWorkbenchCloth("IORN-pepar.png");

    // Waits off screen, so that it cannot be hit before the ironing is done.
    stepArrow_ = addUiScaleSprite(kStepArrowPicture, 0.0f, 0.0f, 0);
    stepArrow_->setPosition(kOffscreen);
    stepArrow_->runAction(wobble());

    for (std::size_t patch = 0; patch < kWetPatchPoints.size(); ++patch) {
        const engine::Vec2 point = kWetPatchPoints[patch];
        engine::Sprite* wet = addFullScaleSprite("spray-wetar.png", point.x, point.y, 0);
        wet->setOpacity(opacityOf(wetness[patch]));
        wetPatches_[patch] = wet;
    }

    // Slides in from left of the screen; until the slide ends it overrides early drags.
    iron_ = addFullScaleSprite("cloth-iorn.png", -900.0f, 505.0f, kIronZ);
    iron_->runAction(engine::moveTo(1.0f, designPoint(80.0f, 600.0f)));

    pressedCloth_ = addFullScaleSprite("presspepar.png", 381.0f, 595.0f, 0);
    pressedCloth_->setOpacity(opacityOf(pressedClothOpacity));
    tintWithCloth(*pressedCloth_, clothtag);
}

void Ironview::touchBegan() {
    if (touchHits(*iron_)) {
        irongrabbed = 1;
        ironoffset = iron_->position() - lastTouchPoint;
    }
    if (touchHits(*stepArrow_)) {
        audio().playEffect("button.mp3");
        openNextScreen();
    }
}

void Ironview::touchMoved() {
    if (irongrabbed != 1) {
        return;
    }
    if (lastTouchPoint.x > windowSize.width / kDesignWidth * kIronReachX) {
        return;
    }
    ironTarget = lastTouchPoint + ironoffset;
    iron_->setPosition(ironTarget);
    if (iron_->boundingBox().intersects(cloth_->boundingBox())) {
        dryPatches();
    }
}

void Ironview::dryPatches() {
    for (std::size_t patch = 0; patch < wetness.size(); ++patch) {
        wetness[patch] -= 1;
        wetPatches_[patch]->setOpacity(opacityOf(wetness[patch]));
    }
    if (wetness[0] > 0) {
        return;
    }
    // Done; later drags over the cloth repeat this with no visible change.
    for (std::size_t patch = 0; patch < wetness.size(); ++patch) {
        wetness[patch] = 0;
        wetPatches_[patch]->setOpacity(0);
    }
    pressedClothOpacity = 255;
    pressedCloth_->setOpacity(opacityOf(pressedClothOpacity));
    iron_->setVisible(false);
    stepArrow_->setPosition(designPoint(kStepArrowPoint.x, kStepArrowPoint.y));
}

}  // namespace tinselfit
