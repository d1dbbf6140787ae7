#pragma once

#include "engine/graphics_context.h"

namespace engine {

/// The context that the host made current before calling in (the JNI path). Nothing is
/// created, presented or destroyed here: the host owns the context and swaps its buffers after
/// each frame it asks for, and it reports a new surface (with a new context) by calling in again.
class HostGlContext final : public GraphicsContext {
  public:
    HostGlContext(int width, int height) : size_{width, height} {}

    /// The host's surface was created again with this size.
    void setSurfaceSize(int width, int height) { size_ = {width, height}; }

    bool makeCurrent() override { return true; }
    void present() override {}
    SurfaceSize surfaceSize() const override { return size_; }
    unsigned frameBuffer() const override { return 0; }
    bool isLost() const override { return false; }
    /// The host has already made the new context current.
    bool recreate() override { return true; }

  private:
    SurfaceSize size_;
};

}  // namespace engine
