#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "device_state.h"
#include "engine/renderer.h"
#include "gl_state_cache.h"

namespace engine {

/// An off-screen target: a framebuffer object over an RGBA texture, plus a copy of its pixels
/// taken after every pass, from which it is restored when the context is replaced.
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
    /// Makes the GL objects in the current context from the kept pixels (also after the
    /// context was replaced). Leaves the target's framebuffer bound.
    void createDeviceObjects(GlStateCache& cache);
    /// Queues its GL names for deletion now (the renderer is going); it draws nothing after.
    void releaseDeviceObjects();
    /// Copies the target's pixels out of GL; the framebuffer must be bound.
    void keepPixels();
    /// Premultiplied RGBA, rows bottom to top.
    const std::vector<std::uint8_t>& keptPixels() const { return pixels_; }

  private:
    std::shared_ptr<DeviceState> state_;
    int width_;
    int height_;
    std::uint64_t generation_ = 0;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    bool complete_ = false;
    /// Whether a pass has ended, so that the kept pixels are what GL held.
    bool drawn_ = false;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
