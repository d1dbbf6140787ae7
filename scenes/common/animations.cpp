/*
 * Builds a press animation worked from the given scale, so 2 shrinks to 1.8 and returns to 2, and
 * an endless swing.
 */
#include "common/animations.h"

#include "engine/actions.h"

namespace tinselfit {

std::unique_ptr<engine::Action> pulse(float uiScale) {
    return engine::sequence(engine::scaleTo(0.1f, uiScale * 0.9f), engine::scaleTo(0.1f, uiScale));
}

std::unique_ptr<engine::Action> wobble() {
    return engine::repeatForever(
        engine::sequence(engine::rotateTo(1.0f, -5.0f), engine::rotateTo(1.0f, 5.0f)));
}

}  // namespace tinselfit
