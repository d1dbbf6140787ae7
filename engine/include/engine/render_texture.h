#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/image.h"
#include "engine/renderer.h"

namespace engine {

class Node;

/// An off-screen picture of a fixed pixel size into which nodes are drawn one by one, each by
/// itself with its own transform (not its parents'). It is never part of the scene. Use it
/// between frames (in a touch handler, a call-back or a schedule), never while a frame draws.
class RenderTexture {
  public:
    /// Sizes below 1 are raised to 1.
    RenderTexture(Renderer& renderer, int width, int height);

    int width() const { return target_->width(); }
    int height() const { return target_->height(); }

    /// Starts a drawing pass that clears the target to `clear`.
    void begin(Color4B clear = {0, 0, 0, 0});
    /// Draws `node` and its subtree; a hidden node draws nothing.
    void draw(const Node& node);
    void end();

    /// The pixels, upright (first row = top), straight alpha.
    Image readImage();
    /// The same, made when called, on any thread: the drawing thread only copies the drawn
    /// part out of GL, and the turn upright and to straight alpha is left to the caller's thread.
    std::function<Image()> readImageLater();
    /// Writes the pixels as PNG with alpha, replacing the file whole. False on failure (logged).
    bool saveToFile(const std::string& path);

  private:
    Renderer& renderer_;
    std::unique_ptr<RenderTargetSurface> target_;
    bool drawing_ = false;
};

}  // namespace engine
