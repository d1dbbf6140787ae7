#pragma once

#include <cstdint>
#include <vector>

#include "engine/image.h"
#include "engine/premultiplied_alpha.h"

namespace engine {

/// Straight-alpha RGBA to premultiplied RGBA, same row order.
std::vector<std::uint8_t> premultipliedCopy(const std::vector<std::uint8_t>& straight);

/// RGBA rows bottom to top to an upright image with every pixel opaque, as a screen shows it.
Image uprightOpaqueImage(const std::vector<std::uint8_t>& bottomUp, int width, int height);

}  // namespace engine
