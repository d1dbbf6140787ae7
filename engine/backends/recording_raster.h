#pragma once

#include <vector>

#include "engine/image.h"
#include "engine/picture_pool.h"
#include "engine/renderer.h"

namespace engine {

/// Pixels with premultiplied alpha, rows top to bottom, as a CPU stand-in for a colour buffer.
struct PremultipliedCanvas {
    Image pixels;

    void clear(Color4B straight);
    /// Draws quads given in drawing coordinates (origin bottom-left) scaled by (scaleX, scaleY)
    /// into pixels: nearest sampling, blending as the quad's blend factors say.
    void draw(const std::vector<Quad>& quads, PicturePool& pictures, float scaleX, float scaleY);
    /// Straight alpha, rows top to bottom.
    Image straight() const;
};

}  // namespace engine
