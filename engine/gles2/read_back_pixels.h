#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"

namespace engine {

/// What a render target's passes left, as copied out of GL: the parts of it that they drew,
/// premultiplied, rows bottom to top; everywhere else the clear colour of the last pass that
/// cleared it whole. Never changed once made, so another thread may turn it into an image.
struct ReadBackPixels {
    /// One rectangle copied out of GL, in GL's pixel rows (row 0 = bottom).
    struct Part {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;
    };

    int width = 0;
    int height = 0;
    /// Straight alpha, as the pass was asked to clear to.
    Color4B clear{0, 0, 0, 0};
    /// Later parts lie over earlier ones. Shared, so that a read of some rows keeps the parts
    /// read before without copying their pixels.
    std::vector<std::shared_ptr<const Part>> parts;

    /// These pixels with `part` over them; the parts it covers whole are left out.
    ReadBackPixels with(std::shared_ptr<const Part> part) const;
    /// Upright (first row = top), straight alpha, as glReadPixels of the whole target and a
    /// turn to straight alpha would give it.
    Image uprightImage() const;
    /// Every pixel, premultiplied, rows bottom to top, as GL held them.
    std::vector<std::uint8_t> allPixels() const;
};

}  // namespace engine
