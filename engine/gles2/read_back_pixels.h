#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"

namespace engine {

/// What a render target's last pass left, as copied out of GL: the rectangle its quads covered,
/// premultiplied, rows bottom to top; everywhere else the pass's clear colour. Never changed
/// once made, so another thread may turn it into an image.
struct ReadBackPixels {
    int width = 0;
    int height = 0;
    /// Straight alpha, as the pass was asked to clear to.
    Color4B clear{0, 0, 0, 0};
    /// The rectangle copied, in GL's pixel rows (row 0 = bottom).
    int x = 0;
    int y = 0;
    int copiedWidth = 0;
    int copiedHeight = 0;
    std::vector<std::uint8_t> pixels;

    /// Upright (first row = top), straight alpha, as glReadPixels of the whole target and a
    /// turn to straight alpha would give it.
    Image uprightImage() const;
    /// Every pixel, premultiplied, rows bottom to top, as GL held them.
    std::vector<std::uint8_t> allPixels() const;
};

}  // namespace engine
