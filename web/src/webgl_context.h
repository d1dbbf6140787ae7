#pragma once

#include <memory>
#include <string>

#include "engine/graphics_context.h"

namespace web {

/// A WebGL 1 context on the page's canvas, used through emscripten's OpenGL ES 2.0. The
/// canvas's drawing buffer is the surface: its size is set by the page, in device pixels.
class WebGlContext final : public engine::GraphicsContext {
  public:
    /// A current context on the canvas `selector`, or null when the browser offers no WebGL.
    static std::unique_ptr<WebGlContext> create(std::string selector);
    ~WebGlContext() override;
    WebGlContext(const WebGlContext&) = delete;
    WebGlContext& operator=(const WebGlContext&) = delete;

    bool makeCurrent() override;
    /// Nothing to do: the browser shows the canvas when the frame's callback returns.
    void present() override;
    engine::SurfaceSize surfaceSize() const override;
    unsigned frameBuffer() const override { return 0; }
    bool isLost() const override;
    /// Forgets the old context's objects and takes the canvas's context anew; false while the
    /// browser has not given it back.
    bool recreate() override;

  private:
    WebGlContext(std::string selector, int handle);

    std::string selector_;
    int handle_;
};

}  // namespace web
