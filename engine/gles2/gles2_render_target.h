#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "device_state.h"
#include "engine/image.h"
#include "engine/renderer.h"
#include "gl_state_cache.h"
#include "quad_batch.h"
#include "read_back_pixels.h"

namespace engine {

/// An off-screen target: a framebuffer object over an RGBA texture, plus a copy of what its
/// last pass drew, from which it is read and restored when the context is replaced. Only the
/// part that the pass's quads cover is copied out of GL; the rest is the pass's clear colour.
class Gles2RenderTarget final : public RenderTargetSurface {
  public:
    /// The pixels start transparent; it has no GL objects until `createDeviceObjects`.
    Gles2RenderTarget(std::shared_ptr<DeviceState> state, int width, int height);
    ~Gles2RenderTarget() override;
    Gles2RenderTarget(const Gles2RenderTarget&) = delete;
    Gles2RenderTarget& operator=(const Gles2RenderTarget&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }

    bool belongsTo(const DeviceState& state) const { return state_.get() == &state; }
    GLuint framebuffer() const { return framebuffer_; }
    /// False when the device would not render into it (logged).
    bool complete() const { return complete_; }
    /// Makes the GL objects in the current context from the read-back pixels (also after the
    /// context was replaced). Leaves the target's framebuffer bound.
    void createDeviceObjects(GlStateCache& cache);
    /// Queues its GL names for deletion now (the renderer is going); it draws nothing after.
    void releaseDeviceObjects();
    /// A pass begins that clears the whole target to `clear` (straight alpha), or, with `rows`
    /// (first, end), one that draws over those rows without clearing anything.
    void beginPass(Color4B clear, std::optional<std::array<int, 2>> rows);
    /// The pass has ended: the part of the target that `drawn` (the pass's vertices, in the
    /// target's pixels) covers, or the rows of a pass of some rows, is copied out of GL when
    /// first read, so that the rasterizer can finish it meanwhile.
    void passEnded(const std::vector<SpriteVertex>& drawn);
    /// A pass drew nothing into it because the graphics context was lost.
    void passLost() const;
    /// Whether pixels of ended passes are still only in GL.
    bool passPending() const { return pending_; }
    /// Copies the pending passes' pixels out of GL if that has not been done yet; false when the
    /// context that held them is gone. Binds the target's framebuffer.
    bool readPendingPass(GlStateCache& cache) const;
    /// False when a pass since the last one that cleared it whole went with the graphics
    /// context, or was not drawn for its loss: it does not hold what was drawn into it.
    bool whole() const { return whole_; }
    /// What the last pass read left, upright (first row = top), straight alpha.
    Image uprightImage() const { return readBack_->uprightImage(); }
    /// The same, made when called, on any thread.
    std::function<Image()> uprightImageLater() const {
        return [readBack = readBack_] { return readBack->uprightImage(); };
    }

  private:
    std::shared_ptr<DeviceState> state_;
    int width_;
    int height_;
    std::uint64_t generation_ = 0;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    bool complete_ = false;
    /// Whether a pass has been read, so that the read-back pixels are what GL held.
    mutable bool drawn_ = false;
    Color4B clear_{0, 0, 0, 0};
    std::optional<std::array<int, 2>> passRows_;
    /// The ended passes whose pixels are still only in GL: x, y, width, height of all of them.
    mutable bool pending_ = false;
    std::array<int, 4> pendingRegion_{};
    /// Only passes of some rows are pending: outside their rows the target holds what the last
    /// read copied.
    bool pendingRowsOnly_ = false;
    mutable bool whole_ = true;
    /// Replaced whole by each read, so that a picture still being made from the last one on
    /// another thread keeps its own.
    mutable std::shared_ptr<const ReadBackPixels> readBack_;
};

}  // namespace engine
