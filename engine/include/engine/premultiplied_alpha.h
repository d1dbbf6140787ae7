#pragma once

#include <bit>
#include <cstdint>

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

/// The pixel's alpha byte, wherever it sits in a word read from memory. (By endianness, not
/// std::bit_cast, which emscripten's libc++ lacks.)
constexpr std::uint32_t alphaWordMask() {
    return std::endian::native == std::endian::little ? 0xff000000u : 0x000000ffu;
}

/// `width` straight-alpha RGBA pixels to premultiplied ones at `out`, which may be `straight`.
void premultiplyRow(const std::uint8_t* straight, std::uint8_t* out, int width);

/// One row of `width` premultiplied pixels to straight alpha: opaque and fully transparent
/// pixels (most of a game picture) are whole-word copies or clears, the rest a table look-up.
void unpremultiplyRow(const std::uint8_t* from, std::uint8_t* to, int width);

/// A straight-alpha picture premultiplied where it lies.
void premultiplyInPlace(Image& image);

/// A premultiplied picture's straight-alpha copy (partly transparent pixels as near as 8 bits
/// keep them).
Image straightCopy(const Image& premultiplied);

}  // namespace engine
