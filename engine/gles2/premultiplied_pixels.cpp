#include "premultiplied_pixels.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

std::uint8_t unpremultiplyChannel(std::uint8_t c, std::uint8_t a) {
    if (a == 0) {
        return 0;
    }
    return static_cast<std::uint8_t>(std::min(255u, (unsigned{c} * 255u + a / 2u) / a));
}

/// Copies rows bottom-up into an upright image.
Image flipped(const std::vector<std::uint8_t>& bottomUp, int width, int height) {
    Image image(width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * rowBytes,
                    bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes,
                    rowBytes);
    }
    return image;
}

}  // namespace

std::vector<std::uint8_t> premultipliedCopy(const std::vector<std::uint8_t>& straight) {
    std::vector<std::uint8_t> out(straight.size());
    for (std::size_t i = 0; i + 3 < straight.size(); i += 4) {
        const std::uint8_t a = straight[i + 3];
        out[i] = premultiplyChannel(straight[i], a);
        out[i + 1] = premultiplyChannel(straight[i + 1], a);
        out[i + 2] = premultiplyChannel(straight[i + 2], a);
        out[i + 3] = a;
    }
    return out;
}

Image uprightStraightImage(const std::vector<std::uint8_t>& bottomUp, int width, int height) {
    Image image = flipped(bottomUp, width, height);
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const std::uint8_t a = image.rgba[i + 3];
        if (a == 255) {
            continue;
        }
        image.rgba[i] = unpremultiplyChannel(image.rgba[i], a);
        image.rgba[i + 1] = unpremultiplyChannel(image.rgba[i + 1], a);
        image.rgba[i + 2] = unpremultiplyChannel(image.rgba[i + 2], a);
    }
    return image;
}

Image uprightOpaqueImage(const std::vector<std::uint8_t>& bottomUp, int width, int height) {
    Image image = flipped(bottomUp, width, height);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return image;
}

}  // namespace engine
