#pragma once

#include <cstdint>
#include <vector>

#include "engine/renderer.h"

namespace engine {

/// One corner as the GPU reads it: 20 bytes.
struct SpriteVertex {
    float x, y;
    float u, v;
    /// Premultiplied.
    std::uint8_t r, g, b, a;
};

/// Consecutive quads that share a picture and a blend mode.
struct QuadRun {
    Picture picture;
    BlendMode blend;
    int firstQuad = 0;
    int quadCount = 0;
};

/// A pass's quads as vertices, four a quad, grouped into runs as they arrive.
class QuadBatch {
  public:
    void clear();
    void add(const Quad& quad);
    /// Maps the run's texture coordinates, 0..1 over its picture, onto the part (u0, v0) to
    /// (u1, v1) of the texture that holds the picture.
    void mapRunInto(const QuadRun& run, float u0, float v0, float u1, float v1);

    const std::vector<SpriteVertex>& vertices() const { return vertices_; }
    const std::vector<QuadRun>& runs() const { return runs_; }

  private:
    std::vector<SpriteVertex> vertices_;
    std::vector<QuadRun> runs_;
};

}  // namespace engine
