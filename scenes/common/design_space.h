#pragma once

#include "engine/geometry.h"
#include "shell/design_resolution.h"

namespace tinselfit {

/// 1 / 1024: the vertical scale is a multiplication by it.
inline constexpr float kInverseDesignHeight = 0.0009765625f;

/// Where a sprite or control is parked to hide it: hit tests do not look at visibility, so a
/// far point is what makes it untappable.
inline constexpr engine::Vec2 kOffscreen{2000000.0f, 2000000.0f};
/// The farther parking point some controls use.
inline constexpr engine::Vec2 kFarOffscreen{100000000.0f, 100000000.0f};

/// The workshop's step arrow, shown once a step allows going on.
inline constexpr const char* kStepArrowPicture = "next-button.png";
inline constexpr engine::Vec2 kStepArrowPoint{541.0f, 348.0f};

}  // namespace tinselfit
