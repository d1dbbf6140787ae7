#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"

namespace engine {

/// c * a / 255, rounded to nearest.
constexpr std::uint8_t premultiplyChannel(std::uint8_t c, std::uint8_t a) {
    const unsigned product = unsigned{c} * a + 128u;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

constexpr Color4B premultiply(Color4B c) {
    return {premultiplyChannel(c.r, c.a), premultiplyChannel(c.g, c.a),
            premultiplyChannel(c.b, c.a), c.a};
}

/// `width` straight-alpha RGBA pixels to premultiplied ones at `out`.
void premultiplyRow(const std::uint8_t* straight, std::uint8_t* out, int width);

/// Straight-alpha RGBA to premultiplied RGBA, same row order.
std::vector<std::uint8_t> premultipliedCopy(const std::vector<std::uint8_t>& straight);

/// One row of `width` premultiplied pixels to straight alpha: opaque and fully transparent
/// pixels (most of a game picture) are whole-word copies or clears, the rest a table look-up.
void unpremultiplyRow(const std::uint8_t* from, std::uint8_t* to, int width);

/// RGBA rows bottom to top to an upright image with every pixel opaque, as a screen shows it.
Image uprightOpaqueImage(const std::vector<std::uint8_t>& bottomUp, int width, int height);

}  // namespace engine
