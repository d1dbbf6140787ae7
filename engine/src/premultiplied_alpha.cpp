/*
 * Converts RGBA pixels between premultiplied and straight alpha, four bytes a pixel with alpha
 * last. Both row functions test alpha within a whole 32-bit word first, so opaque pixels are
 * copied and clear ones zeroed without channel arithmetic. The image functions run over the full
 * buffer as one long row.
 */
#include "engine/premultiplied_alpha.h"

#include <array>
#include <cstring>

namespace engine {
namespace {

using AlphaTable = std::array<std::array<std::uint8_t, 256>, 256>;

/// table[a][c] = c * 255 / a rounded to nearest and held at 255; row 0 is all 0. Built once,
/// so that turning a read-back into straight alpha costs a look-up a channel, not a division.
const AlphaTable& unpremultiplyTable() {
    static const AlphaTable table = [] {
        AlphaTable t{};
        for (unsigned a = 1; a < 256; ++a) {
            for (unsigned c = 0; c < 256; ++c) {
                // Adding a / 2 before the division rounds to nearest: c = 64 with a = 128 gives
                // 16384 / 128 = 128. A colour above its alpha, such as c = 200 with a = 100, gives
                // 510 and is held at 255.
                const unsigned straight = (c * 255u + a / 2u) / a;
                t[a][c] = static_cast<std::uint8_t>(straight > 255u ? 255u : straight);
            }
        }
        return t;
    }();
    return table;
}

}  // namespace

void unpremultiplyRow(const std::uint8_t* from, std::uint8_t* to, int width) {
    const AlphaTable& table = unpremultiplyTable();
    constexpr std::uint32_t kAlpha = alphaWordMask();
    for (int x = 0; x < width; ++x, from += 4, to += 4) {
        std::uint32_t word;
        // The pixel is loaded before anything is written, and memcpy needs no alignment of the
        // row.
        std::memcpy(&word, from, 4);
        const std::uint32_t alpha = word & kAlpha;
        if (alpha == kAlpha) {
            std::memcpy(to, &word, 4);
        } else if (alpha == 0) {
            std::memset(to, 0, 4);
        } else {
            const auto& row = table[from[3]];
            to[0] = row[from[0]];
            to[1] = row[from[1]];
            to[2] = row[from[2]];
            to[3] = from[3];
        }
    }
}

void premultiplyRow(const std::uint8_t* straight, std::uint8_t* out, int width) {
    constexpr std::uint32_t kAlpha = alphaWordMask();
    for (int x = 0; x < width; ++x, straight += 4, out += 4) {
        std::uint32_t word;
        std::memcpy(&word, straight, 4);
        const std::uint32_t alpha = word & kAlpha;
        if (alpha == kAlpha) {
            std::memcpy(out, &word, 4);
        } else if (alpha == 0) {
            // Colour under zero alpha is dropped, so a round trip cannot bring it back.
            std::memset(out, 0, 4);
        } else {
            const std::uint8_t a = straight[3];
            out[0] = premultiplyChannel(straight[0], a);
            out[1] = premultiplyChannel(straight[1], a);
            out[2] = premultiplyChannel(straight[2], a);
            out[3] = a;
        }
    }
}

void premultiplyInPlace(Image& image) {
    // Source and destination may be the same buffer because each byte is read before it is
    // overwritten.
    premultiplyRow(image.rgba.data(), image.rgba.data(), static_cast<int>(image.rgba.size() / 4));
}

Image straightCopy(const Image& premultiplied) {
    Image straight(premultiplied.width, premultiplied.height);
    unpremultiplyRow(premultiplied.rgba.data(), straight.rgba.data(),
                     static_cast<int>(premultiplied.rgba.size() / 4));
    return straight;
}

}  // namespace engine
