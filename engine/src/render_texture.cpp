#include "engine/render_texture.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/quad_keeper.h"

namespace engine {

RenderTexture::RenderTexture(Renderer& renderer, int width, int height)
    : renderer_(renderer),
      target_(renderer.createTarget(std::max(1, width), std::max(1, height))) {}

void RenderTexture::begin(Color4B clear) {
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
}

bool RenderTexture::drawNextBand() {
    if (nextBand_ < bands_) {
        end();
        // Every band draws every quad; the renderer clips them to the band's rows.
        renderer_.beginTargetRows(*target_, bandClear_, height() * nextBand_ / bands_,
                                  height() * (nextBand_ + 1) / bands_);
        for (const Quad& quad : bandQuads_) {
            renderer_.drawQuad(quad);
        }
        renderer_.endTarget();
        ++nextBand_;
    }
    if (nextBand_ < bands_) {
        return false;
    }
    bandQuads_.clear();
    bands_ = 0;
    nextBand_ = 0;
    return true;
}

Image RenderTexture::readImage() {
    end();
    while (!drawNextBand()) {
    }
    return renderer_.readTarget(*target_);
}

std::function<Image()> RenderTexture::readImageLater() {
    end();
    while (!drawNextBand()) {
    }
    return renderer_.readTargetLater(*target_);
}

bool RenderTexture::saveToFile(const std::string& path) {
    // The writer logs its own failure.
    return writePngFileAtomic(readImage(), path);
}

}  // namespace engine
