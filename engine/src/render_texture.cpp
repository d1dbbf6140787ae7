/*
 * Draws nodes into an off-screen target between begin and end, then reads the result back.
 * drawing_ guards the pairing: a draw outside the pair is dropped with a warning, and reading or
 * saving ends an open drawing first.
 */
#include "engine/render_texture.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/node.h"

namespace engine {

// A side of zero or less becomes 1, so the target has at least one pixel.
RenderTexture::RenderTexture(Renderer& renderer, int width, int height)
    : renderer_(renderer),
      target_(renderer.createTarget(std::max(1, width), std::max(1, height))) {}

void RenderTexture::begin(Color4B clear) {
    // A second begin keeps the picture so far, without clearing it.
    if (drawing_) {
        return;
    }
    renderer_.beginTarget(*target_, clear);
    drawing_ = true;
}

void RenderTexture::draw(const Node& node) {
    if (!drawing_) {
        logf(LogLevel::Warn, "engine", "render target: draw outside begin/end ignored");
        return;
    }
    // The node's own transform only: its parents are not part of this picture.
    node.visit(renderer_, Affine{});
}

void RenderTexture::end() {
    if (drawing_) {
        renderer_.endTarget();
        drawing_ = false;
    }
}

Image RenderTexture::readImage() {
    end();
    return renderer_.readTarget(*target_);
}

std::function<Image()> RenderTexture::readImageLater() {
    end();
    return renderer_.readTargetLater(*target_);
}

bool RenderTexture::saveToFile(const std::string& path) {
    // The writer logs its own failure.
    return writePngFileAtomic(readImage(), path);
}

}  // namespace engine
