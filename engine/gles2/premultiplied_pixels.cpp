/*
 * Converts whole RGBA buffers: one function multiplies alpha into the colours, the other flips the
 * rows and makes every pixel opaque.
 */
#include "premultiplied_pixels.h"

#include <cstring>

namespace engine {

std::vector<std::uint8_t> premultipliedCopy(const std::vector<std::uint8_t>& straight) {
    std::vector<std::uint8_t> out(straight.size());
    // The buffer goes through as one long row of size / 4 pixels, since row breaks do not matter
    // here.
    premultiplyRow(straight.data(), out.data(), static_cast<int>(straight.size() / 4));
    return out;
}

Image uprightOpaqueImage(const std::vector<std::uint8_t>& bottomUp, int width, int height) {
    Image image(width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    constexpr std::uint32_t kAlpha = alphaWordMask();
    for (int y = 0; y < height; ++y) {
        // With height 3, output row 0 comes from input row 2.
        const std::uint8_t* from =
            bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        std::uint8_t* to = image.rgba.data() + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < width; ++x, from += 4, to += 4) {
            std::uint32_t word;
            std::memcpy(&word, from, 4);
            // Sets only the alpha bits; the colour bytes stay unchanged.
            word |= kAlpha;
            std::memcpy(to, &word, 4);
        }
    }
    return image;
}

}  // namespace engine
