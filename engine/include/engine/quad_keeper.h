#pragma once

#include <memory>
#include <vector>

#include "engine/renderer.h"

namespace engine {

/// A renderer that only keeps the quads drawn through it, in drawing order: what a node tree
/// draws at one moment, to be drawn again later or elsewhere.
class QuadKeeper final : public Renderer {
  public:
    explicit QuadKeeper(std::vector<Quad>& quads) : quads_(quads) {}

    void usePictures(PicturePool&) override {}
    void setSurfaceSize(int, int) override {}
    void beginFrame(Size, Color4B) override {}
    void drawQuad(const Quad& quad) override { quads_.push_back(quad); }
    void endFrame() override {}
    const std::vector<DrawCall>& lastDrawCalls() const override { return none_; }
    std::unique_ptr<RenderTargetSurface> createTarget(int, int) override { return nullptr; }
    void beginTarget(RenderTargetSurface&, Color4B) override {}
    void endTarget() override {}
    Image readTarget(const RenderTargetSurface&) override { return {}; }
    Image readFrame() override { return {}; }
    void rebuildDeviceState() override {}

  private:
    std::vector<Quad>& quads_;
    std::vector<DrawCall> none_;
};

}  // namespace engine
