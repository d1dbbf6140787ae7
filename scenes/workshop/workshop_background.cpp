/*
 * Creates the shared backdrop, scales it separately on each axis and moves it into the layer,
 * which then owns it; the caller gets only a plain pointer back.
 */
#include "workshop/workshop_background.h"

#include "engine/sprite.h"

namespace tinselfit {

engine::Sprite* addWorkshopBackground(engine::Node& layer, engine::Size windowSize, float xScale,
                                      float yScale) {
    auto background = engine::Sprite::create("tailorbackground.png");
    background->setPosition(windowSize.width * 0.5f, windowSize.height * 0.5f);
    background->setScaleX(xScale);
    background->setScaleY(yScale);
    return layer.addChild(std::move(background), 0);
}

}  // namespace tinselfit
