#pragma once

#include "engine/geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace tinselfit {

/// The backdrop every workshop step starts with: "tailorbackground.png" at the window centre,
/// stretched xScale by yScale, added to `layer` at z 0 before anything else.
engine::Sprite* addWorkshopBackground(engine::Node& layer, engine::Size windowSize, float xScale,
                                      float yScale);

}  // namespace tinselfit
