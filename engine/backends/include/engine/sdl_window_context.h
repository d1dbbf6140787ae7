#pragma once

#include <memory>
#include <string>

#include "engine/graphics_context.h"

struct SDL_Window;

namespace engine {

/// A resizable SDL2 window with a GLES 2.0 context. The surface size is the window's drawable
/// size in pixels. Works without a display through SDL's offscreen video driver.
class SdlWindowContext final : public GraphicsContext {
  public:
    struct Options {
        std::string title = "Tinselfit";
        /// The window's size in screen units; the drawable may have more pixels.
        int width = 768;
        int height = 1024;
        bool hidden = false;
        /// Asks for presentation synchronised with the display (not every driver honours it).
        bool vsync = true;
    };

    /// A window with a current context, or null (with one log line naming SDL's error).
    static std::unique_ptr<SdlWindowContext> create(const Options& options);
    ~SdlWindowContext() override;
    SdlWindowContext(const SdlWindowContext&) = delete;
    SdlWindowContext& operator=(const SdlWindowContext&) = delete;

    bool makeCurrent() override;
    /// Swaps the window's buffers.
    void present() override;
    SurfaceSize surfaceSize() const override;
    unsigned frameBuffer() const override { return 0; }
    bool isLost() const override;
    bool recreate() override;

    /// For the player's event loop (window id, title, size).
    SDL_Window* window() const;

  private:
    struct Impl;
    explicit SdlWindowContext(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
