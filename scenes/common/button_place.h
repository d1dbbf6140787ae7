#pragma once

#include "engine/geometry.h"
#include "engine/menu.h"

namespace tinselfit {

/// Moves a button by moving the one-item menu it sits in; `point` is in the layer's space.
inline void placeButton(engine::MenuItemImage& button, engine::Vec2 point) {
    button.parent()->setPosition(point);
}

}  // namespace tinselfit
