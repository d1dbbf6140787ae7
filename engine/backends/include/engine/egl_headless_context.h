#pragma once

#include <memory>

#include "engine/graphics_context.h"

namespace engine {

/// A GLES 2.0 context without any display: Mesa's surfaceless EGL platform, drawing into a
/// framebuffer object of the surface's size that stands in for the window. Where surfaceless
/// contexts are not offered, a pbuffer surface of that size is used instead.
class EglHeadlessContext final : public GraphicsContext {
  public:
    enum class Surface { Surfaceless, Pbuffer };

    /// A current context with an RGBA surface of `width` x `height` pixels, or null (with one
    /// log line) when EGL offers no GLES 2.0 context. `preferred` picks the surface kind to try
    /// first; the other is the fallback.
    static std::unique_ptr<EglHeadlessContext> create(int width, int height,
                                                      Surface preferred = Surface::Surfaceless);
    /// Destroys the context. The EGL display stays initialised: every context of the process
    /// shares it.
    ~EglHeadlessContext() override;
    EglHeadlessContext(const EglHeadlessContext&) = delete;
    EglHeadlessContext& operator=(const EglHeadlessContext&) = delete;

    bool makeCurrent() override;
    /// Nothing to show: flushes the frame.
    void present() override;
    SurfaceSize surfaceSize() const override;
    unsigned frameBuffer() const override;
    bool isLost() const override;
    bool recreate() override;

    /// Destroys the context as a host does when its surface goes away; `isLost()` holds until
    /// `recreate()`.
    void lose();
    /// Gives the surface a new size; what it showed is gone. Sizes are raised to 1.
    void resize(int width, int height);
    Surface surfaceKind() const;

  private:
    struct Impl;
    explicit EglHeadlessContext(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
