/*
 * Reads and writes single RGBA pixels in a flat byte array, stored row after row from y 0, and
 * builds a checkered placeholder picture with them. Reads outside the picture give transparent
 * black, and writes there do nothing.
 */
#include "engine/image.h"

namespace engine {
namespace {

std::size_t offsetOf(const Image& image, int x, int y) {
    // Widened before multiplying, so that a large picture does not overflow int. At width 64,
    // pixel (3, 2) lies at (128 + 3) * 4 = 524.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
            static_cast<std::size_t>(x)) *
           4;
}

bool inside(const Image& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height;
}

}  // namespace

Color4B Image::pixel(int x, int y) const {
    if (!inside(*this, x, y)) {
        return {0, 0, 0, 0};
    }
    const std::uint8_t* p = rgba.data() + offsetOf(*this, x, y);
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4B c) {
    if (!inside(*this, x, y)) {
        return;
    }
    std::uint8_t* p = rgba.data() + offsetOf(*this, x, y);
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

Image placeholderImage() {
    constexpr int kSize = 64;
    constexpr int kSquare = 8;
    constexpr Color4B kMagenta{255, 0, 255, 255};
    constexpr Color4B kDarkGrey{64, 64, 64, 255};
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel (8, 0) gives 1 + 0, odd, so grey; (8, 8) gives 1 + 1, even, so magenta.
            const bool even = ((x / kSquare) + (y / kSquare)) % 2 == 0;
            image.setPixel(x, y, even ? kMagenta : kDarkGrey);
        }
    }
    return image;
}

}  // namespace engine
