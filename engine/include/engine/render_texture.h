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

    /// Where a picture drawn in bands stands after a call of drawNextBand().
    enum class Bands {
        /// A band is drawn and waits to be copied out at the next call.
        Drawing,
        /// Every band is drawn and copied out: a read now waits for nothing.
        Done,
        /// A band went with the graphics context (or was not drawn for its loss) before it was
        /// copied out: the picture is not whole, and what was kept is dropped.
        Lost,
    };
    /// Keeps what `node` draws now, with its own transform, and clears the target to `clear`,
    /// to draw it in a band of rows at each call of drawNextBand(): the picture is that of this
    /// moment, while the rasterizer's work for it and its copy out of the renderer are spread
    /// over `bands` frames and one more. Replaces what an earlier call kept and has not drawn.
    void drawInBands(const Node& node, int bands, Color4B clear = {0, 0, 0, 0});
    /// Copies out the band that the last call drew (its work done by now, when calls come a
    /// frame apart), then draws the next kept band. Done at once when nothing is kept.
    Bands drawNextBand();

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

    /// Draws every band left and copies them out.
    void finishBands();
    /// Keeps no bands any more.
    void forgetBands();
};

}  // namespace engine
