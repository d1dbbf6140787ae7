#pragma once

#include <memory>
#include <vector>

#include "engine/renderer.h"

namespace engine {

/// A renderer without a graphics device, for tests, benchmarks and the headless runner. It keeps
/// the quads and draw calls of the last frame or target pass and rasterises them on the CPU
/// (nearest sampling, premultiplied blending) when pixels are read back.
class RecordingRenderer final : public Renderer {
  public:
    RecordingRenderer();
    ~RecordingRenderer() override;

    void usePictures(PicturePool& pictures) override;
    void setSurfaceSize(int width, int height) override;
    void beginFrame(Size designSize, Color4B clear) override;
    void drawQuad(const Quad& quad) override;
    void endFrame() override;
    const std::vector<DrawCall>& lastDrawCalls() const override { return *lastCallsView_; }

    std::unique_ptr<RenderTargetSurface> createTarget(int width, int height) override;
    void beginTarget(RenderTargetSurface& target, Color4B clear) override;
    void endTarget() override;
    Image readTarget(const RenderTargetSurface& target) override;
    Image readFrame() override;
    void rebuildDeviceState() override { ++rebuildCount_; }

    /// The quads of the last frame or target pass that ended, in drawing order.
    const std::vector<Quad>& lastQuads() const { return *lastQuadsView_; }
    /// Frames ended since creation.
    int frameCount() const { return frameCount_; }
    int rebuildCount() const { return rebuildCount_; }
    /// True between beginFrame and endFrame, or beginTarget and endTarget.
    bool isDrawing() const { return drawing_ != Drawing::None; }

  private:
    enum class Drawing { None, Frame, Target };
    class Target;

    Drawing drawing_ = Drawing::None;
    int surfaceWidth_ = 0;
    int surfaceHeight_ = 0;
    Size frameDesign_;
    Color4B frameClear_;
    Target* currentTarget_ = nullptr;
    Color4B targetClear_;

    // Filled while drawing, then swapped with the kept lists so that no frame copies quads.
    std::vector<Quad> quads_;
    std::vector<DrawCall> calls_;
    std::vector<Quad> frameQuads_;
    std::vector<DrawCall> frameCalls_;
    std::vector<Quad> targetQuads_;
    std::vector<DrawCall> targetCalls_;
    const std::vector<Quad>* lastQuadsView_ = &frameQuads_;
    const std::vector<DrawCall>* lastCallsView_ = &frameCalls_;
    Size lastFrameDesign_;
    Color4B lastFrameClear_;
    int frameCount_ = 0;
    int rebuildCount_ = 0;
    PicturePool* pictures_ = nullptr;
};

}  // namespace engine
