/*
 * Stores quads as vertices in arrival order and extends the last run while picture and blend mode
 * stay the same. A picture that returns after another opens a new run, which keeps the drawing
 * order.
 */
#include "quad_batch.h"

#include "premultiplied_pixels.h"

namespace engine {

void QuadBatch::clear() {
    vertices_.clear();
    runs_.clear();
}

void QuadBatch::add(const Quad& quad) {
    if (!quad.picture) {
        return;
    }
    if (runs_.empty() || runs_.back().picture != quad.picture ||
        !(runs_.back().blend == quad.blend)) {
        // Runs leave no gaps: after one with firstQuad 3 and quadCount 2, the next starts at 5.
        const int first = runs_.empty() ? 0 : runs_.back().firstQuad + runs_.back().quadCount;
        runs_.push_back({quad.picture, quad.blend, first, 0});
    }
    ++runs_.back().quadCount;

    const Color4B c = premultiply(quad.color);
    // uv (0, 0) is the picture's top-left, and the picture's top row is texture row t = 0.
    const float u0 = quad.uv.minX();
    const float u1 = quad.uv.maxX();
    const float top = quad.uv.minY();
    const float bottom = quad.uv.maxY();
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {bottom, bottom, top, top};
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back(
            {quad.corners[i].x, quad.corners[i].y, us[i], vs[i], c.r, c.g, c.b, c.a});
    }
}

void QuadBatch::mapRunInto(const QuadRun& run, float u0, float v0, float u1, float v1) {
    const auto first = static_cast<std::size_t>(run.firstQuad) * 4;
    const auto end = first + static_cast<std::size_t>(run.quadCount) * 4;
    for (std::size_t i = first; i < end && i < vertices_.size(); ++i) {
        SpriteVertex& corner = vertices_[i];
        // Mapping onto 0.25..0.5 turns 0.5 into 0.375. It works on the stored value, so a second
        // call would map the result again.
        corner.u = u0 + corner.u * (u1 - u0);
        corner.v = v0 + corner.v * (v1 - v0);
    }
}

}  // namespace engine
