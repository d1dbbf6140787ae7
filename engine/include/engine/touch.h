#pragma once

#include "engine/geometry.h"

namespace engine {

/// A finger on the screen as the host reports it: an id that stays the same from began to
/// ended, and a point in view coordinates (the surface's pixels, origin top-left).
struct TouchInput {
    int id = 0;
    Vec2 viewPoint;
};

/// A touch as layers and menus receive it.
struct Touch {
    int id = 0;
    /// As the host sent it: surface pixels, origin top-left.
    Vec2 viewLocation;
    /// Drawing coordinates (design units, origin bottom-left).
    Vec2 location;
    /// The drawing-coordinate location of the previous event of this touch (the same at began).
    Vec2 previousLocation;
};

}  // namespace engine
