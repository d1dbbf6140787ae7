/*
 * Sizes a layer to the window on construction and again in init, with empty input handlers, so a
 * layer that overrides none ignores touches and the back key.
 */
#include "engine/layer.h"

#include "window_sized.h"

namespace engine {

Layer::Layer() {
    makeWindowSized(*this);
}

bool Layer::init() {
    makeWindowSized(*this);
    return true;
}

void Layer::onTouchesBegan(const std::vector<Touch>&) {}
void Layer::onTouchesMoved(const std::vector<Touch>&) {}
void Layer::onTouchesEnded(const std::vector<Touch>&) {}
void Layer::onTouchesCancelled(const std::vector<Touch>&) {}
void Layer::onBackKey() {}

}  // namespace engine
