#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"

namespace monkey {

/// A place on screen that a finger could hit, in view coordinates (origin top-left).
struct TapTarget {
    engine::Rect box;
    /// Buttons count for more: they are what a child presses first.
    int weight = 1;
};

/// The boxes of what the running scene shows on a `viewWidth` x `viewHeight` view of the
/// 768 x 1024 design: every visible node with a size, on screen and smaller than the screen,
/// enabled buttons weighted up.
std::vector<TapTarget> tapTargets(const engine::Node& scene, float viewWidth, float viewHeight);

}  // namespace monkey
