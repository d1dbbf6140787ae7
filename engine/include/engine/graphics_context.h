#pragma once

namespace engine {

/// A drawing surface's size in pixels.
struct SurfaceSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(SurfaceSize a, SurfaceSize b) = default;
};

/// The GL context the renderer draws with and the surface that shows its frames. Used from the
/// drawing thread only.
class GraphicsContext {
  public:
    virtual ~GraphicsContext() = default;

    /// Makes the context current on the calling thread; false when it is lost.
    virtual bool makeCurrent() = 0;
    /// Shows the frame drawn since the last call. Read the frame back before this: a window's
    /// back buffer is undefined after it.
    virtual void present() = 0;
    virtual SurfaceSize surfaceSize() const = 0;
    /// The framebuffer object that stands for the surface; 0 is the surface's own.
    virtual unsigned frameBuffer() const = 0;
    /// True once the context is gone; nothing may be drawn until `recreate()` succeeds.
    virtual bool isLost() const = 0;
    /// Replaces the context (lost or not) with a new, current one. Every GL object of the old
    /// one is gone: follow with `Renderer::rebuildDeviceState()`. False when none can be made.
    virtual bool recreate() = 0;
};

}  // namespace engine
