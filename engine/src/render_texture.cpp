#include "engine/render_texture.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/quad_keeper.h"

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

void RenderTexture::drawInBands(const Node& node, int bands, Color4B clear) {
    end();
    bandQuads_.clear();
    QuadKeeper keeper(bandQuads_);
    node.visit(keeper, Affine{});
    bandClear_ = clear;
    bands_ = std::clamp(bands, 1, height());
    nextBand_ = 0;
    // Cleared whole in a pass of its own, which the driver does without drawing; the bands
    // then draw over it.
    renderer_.beginTarget(*target_, clear);
    renderer_.endTarget();
}

RenderTexture::Bands RenderTexture::drawNextBand() {
    end();
    const bool whole = renderer_.collectTarget(*target_);
    if (!whole && bands_ > 0) {
        logf(LogLevel::Warn, "engine",
             "render target %d x %d: a band went with the graphics context before it was read; "
             "the picture drawn in bands is dropped",
             width(), height());
        forgetBands();
        return Bands::Lost;
    }
    if (nextBand_ == bands_) {
        forgetBands();
        return Bands::Done;
    }
    // Every band draws every quad; the renderer clips them to the band's rows.
    renderer_.beginTargetRows(*target_, bandClear_, height() * nextBand_ / bands_,
                              height() * (nextBand_ + 1) / bands_);
    for (const Quad& quad : bandQuads_) {
        renderer_.drawQuad(quad);
    }
    renderer_.endTarget();
    ++nextBand_;
    return Bands::Drawing;
}

void RenderTexture::forgetBands() {
    bandQuads_.clear();
    bands_ = 0;
    nextBand_ = 0;
}

void RenderTexture::finishBands() {
    end();
    while (drawNextBand() == Bands::Drawing) {
    }
}

Image RenderTexture::readImage() {
    finishBands();
    return renderer_.readTarget(*target_);
}

std::function<Image()> RenderTexture::readImageLater() {
    finishBands();
    return renderer_.readTargetLater(*target_);
}

bool RenderTexture::saveToFile(const std::string& path) {
    // The writer logs its own failure.
    return writePngFileAtomic(readImage(), path);
}

}  // namespace engine
