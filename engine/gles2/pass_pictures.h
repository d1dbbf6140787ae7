#pragma once

#include <GLES2/gl2.h>

#include <unordered_set>
#include <vector>

#include "device_texture.h"
#include "engine/picture_pool.h"
#include "gl_state_cache.h"
#include "quad_batch.h"

namespace engine {

/// The pictures of one drawing pass on their way to the device: those its quads draw, in
/// drawing order, and right after each the frames that a live animation prefetched with it. An
/// animation's frames so go up with the frame that first shows the animation, beside its first
/// picture, so that no later frame pays for them, while pictures that nothing shows yet (a
/// parked sprite's) take no memory.
class PassPictures {
  public:
    /// Brings the pass's pictures onto their scene's page (reserving places side by side for
    /// those not on the device yet) and prefetches them all before the first upload waits for
    /// one; uploads each run's picture, then the frames prefetched with them; tells the pool
    /// they are in use; moves each run's texture coordinates onto its place in an atlas page.
    /// The texture of each run, in order (0 for a picture that cannot be drawn).
    const std::vector<GLuint>& upload(QuadBatch& batch, PicturePool& pool, DevicePictures& device,
                                      GlStateCache& cache);

  private:
    void collect(const QuadBatch& batch, const PicturePool& pool);

    // Kept between passes for their room.
    std::vector<Picture> used_;
    std::unordered_set<Picture> drawn_;
    std::unordered_set<Picture> usedSet_;
    std::vector<GLuint> names_;
};

}  // namespace engine
