#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

    /// Keeps what `node` draws now, with its own transform, to draw it into the target a band
    /// of rows at a time, one band a call of drawNextBand(): the picture is that of this
    /// moment, while the rasterizer's work for it is spread over `bands` frames. Replaces what
    /// an earlier call kept and has not drawn yet.
    void drawInBands(const Node& node, int bands, Color4B clear = {0, 0, 0, 0});
    /// Draws the next kept band; true once every band is drawn (at once when none is kept).
    bool drawNextBand();

    /// The pixels, upright (first row = top), straight alpha. Bands still kept are drawn first.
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
    std::vector<Quad> bandQuads_;
    Color4B bandClear_;
    int bands_ = 0;
    int nextBand_ = 0;
};

}  // namespace engine
