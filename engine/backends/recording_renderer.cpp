/*
 * Records quads and the draw calls they would need, and makes images from them on the CPU. A pass
 * runs from beginFrame or beginTarget to its matching end, and one pass is open at a time. A
 * target is rasterised as soon as its pass ends, while a frame is kept as a list and rasterised
 * when readFrame asks. Both kinds of pass collect into the same working lists, which are swapped
 * into separate frame and target lists at the end.
 */
#include "engine/recording_renderer.h"

#include <cmath>

#include "engine/log.h"
#include "engine/picture_pool.h"
#include "recording_raster.h"

namespace engine {

class RecordingRenderer::Target final : public RenderTargetSurface {
  public:
    Target(int width, int height) { canvas.pixels = Image(width, height); }
    int width() const override { return canvas.pixels.width; }
    int height() const override { return canvas.pixels.height; }

    PremultipliedCanvas canvas;
};

namespace {

// Neighbouring quads with the same picture and blend share a call, and order is kept: pictures A,
// A, B, A with one blend make three calls of 2, 1 and 1 quads.
void record(std::vector<Quad>& quads, std::vector<DrawCall>& calls, const Quad& quad) {
    quads.push_back(quad);
    if (!calls.empty() && calls.back().picture == quad.picture &&
        calls.back().blend == quad.blend) {
        ++calls.back().quadCount;
    } else {
        calls.push_back({quad.picture, quad.blend, 1});
    }
}

}  // namespace

RecordingRenderer::RecordingRenderer() = default;

RecordingRenderer::~RecordingRenderer() = default;

void RecordingRenderer::usePictures(PicturePool& pictures) {
    // Only the address is kept, so the pool must outlive its use here.
    pictures_ = &pictures;
}

void RecordingRenderer::setSurfaceSize(int width, int height) {
    // A size of zero makes readFrame fall back to the frame's design size.
    surfaceWidth_ = std::max(0, width);
    surfaceHeight_ = std::max(0, height);
}

void RecordingRenderer::beginFrame(Size designSize, Color4B clear) {
    if (drawing_ != Drawing::None) {
        // After logging, the new frame still takes over and drops the quads collected so far;
        // beginTarget refuses instead.
        logf(LogLevel::Error, "engine", "recording renderer: frame begun while drawing");
    }
    drawing_ = Drawing::Frame;
    frameDesign_ = designSize;
    frameClear_ = clear;
    if (pictures_ != nullptr) {
        // Nothing here holds a device copy.
        pictures_->takeEvicted();
    }
    quads_.clear();
    calls_.clear();
}

void RecordingRenderer::drawQuad(const Quad& quad) {
    if (drawing_ == Drawing::None || !quad.picture) {
        return;
    }
    record(quads_, calls_, quad);
}

void RecordingRenderer::endFrame() {
    if (drawing_ != Drawing::Frame) {
        return;
    }
    drawing_ = Drawing::None;
    // Swapping reuses the lists' memory. The old contents that land in quads_ are cleared when the
    // next pass begins.
    std::swap(quads_, frameQuads_);
    std::swap(calls_, frameCalls_);
    // The views show whichever pass ended last, frame or target.
    lastQuadsView_ = &frameQuads_;
    lastCallsView_ = &frameCalls_;
    lastFrameDesign_ = frameDesign_;
    lastFrameClear_ = frameClear_;
    ++frameCount_;
}

std::unique_ptr<RenderTargetSurface> RecordingRenderer::createTarget(int width, int height) {
    return std::make_unique<Target>(std::max(1, width), std::max(1, height));
}

void RecordingRenderer::beginTarget(RenderTargetSurface& target, Color4B clear) {
    if (drawing_ != Drawing::None) {
        logf(LogLevel::Error, "engine", "recording renderer: target begun while drawing");
        return;
    }
    drawing_ = Drawing::Target;
    // The cast is unchecked, so the target must come from this class's createTarget; readTarget
    // relies on the same.
    currentTarget_ = static_cast<Target*>(&target);
    targetClear_ = clear;
    quads_.clear();
    calls_.clear();
}

void RecordingRenderer::endTarget() {
    if (drawing_ != Drawing::Target) {
        return;
    }
    drawing_ = Drawing::None;
    // Runs at the end of the pass, so the pictures are read as they are now. A scale of 1 makes
    // one drawing unit one pixel.
    currentTarget_->canvas.clear(targetClear_);
    if (pictures_ != nullptr) {
        currentTarget_->canvas.draw(quads_, *pictures_, 1.0f, 1.0f);
    }
    currentTarget_ = nullptr;
    std::swap(quads_, targetQuads_);
    std::swap(calls_, targetCalls_);
    lastQuadsView_ = &targetQuads_;
    lastCallsView_ = &targetCalls_;
}

Image RecordingRenderer::readTarget(const RenderTargetSurface& target) {
    return static_cast<const Target&>(target).canvas.straight();
}

// Draws the last ended frame afresh on each call. Target passes since then do not disturb it, as
// their quads are stored apart.
Image RecordingRenderer::readFrame() {
    int width = surfaceWidth_;
    int height = surfaceHeight_;
    if (width <= 0 || height <= 0) {
        width = static_cast<int>(std::lround(lastFrameDesign_.width));
        height = static_cast<int>(std::lround(lastFrameDesign_.height));
    }
    if (width <= 0 || height <= 0) {
        return {};
    }
    PremultipliedCanvas canvas{Image(width, height)};
    canvas.clear(lastFrameClear_);
    // A surface 1536 wide with a design width of 768 gives a scale of 2. An empty design size
    // keeps 1 and avoids dividing by zero.
    const float sx = lastFrameDesign_.width > 0.0f ? width / lastFrameDesign_.width : 1.0f;
    const float sy = lastFrameDesign_.height > 0.0f ? height / lastFrameDesign_.height : 1.0f;
    if (pictures_ != nullptr) {
        canvas.draw(frameQuads_, *pictures_, sx, sy);
    }
    return canvas.straight();
}

}  // namespace engine
