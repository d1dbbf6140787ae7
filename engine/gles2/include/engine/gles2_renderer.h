#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics_context.h"
#include "engine/renderer.h"

namespace engine {

/// The OpenGL ES 2.0 renderer. Pictures are premultiplied once, when uploaded (at their first
/// draw, or with the picture they were prefetched with);
/// colour and opacity travel as premultiplied vertex colours; consecutive quads with the same
/// picture and blend mode go out as one draw call from one vertex buffer. One shader program
/// serves sprites and particles. Pictures of any size, linear filtering, no mipmaps.
class Gles2Renderer final : public Renderer {
  public:
    /// `context` must be current and outlive the renderer; the surface size starts as the
    /// context's.
    explicit Gles2Renderer(GraphicsContext& context);
    /// Deletes its GL objects; the context must still be current.
    ~Gles2Renderer() override;
    Gles2Renderer(const Gles2Renderer&) = delete;
    Gles2Renderer& operator=(const Gles2Renderer&) = delete;

    /// The renderer keeps its own table from the pool's pictures to device textures and drops
    /// the copies that the pool evicts.
    void usePictures(PicturePool& pictures) override;
    /// The viewport of every frame: the design area is stretched over all of it.
    void setSurfaceSize(int width, int height) override;
    void beginFrame(Size designSize, Color4B clear) override;
    void drawQuad(const Quad& quad) override;
    /// Draws the frame and flushes it to the driver, so a host that presents late or never
    /// (headless runs, a host that skips a swap) leaves no backlog of frames queued.
    void endFrame() override;
    const std::vector<DrawCall>& lastDrawCalls() const override;

    /// Sizes are raised to 1 and lowered to the device's largest texture, with a log line.
    std::unique_ptr<RenderTargetSurface> createTarget(int width, int height) override;
    void beginTarget(RenderTargetSurface& target, Color4B clear) override;
    /// Draws with the scissor test over the rows; `clear` is not used.
    void beginTargetRows(RenderTargetSurface& target, Color4B clear, int firstRow,
                         int endRow) override;
    /// Flushes the pass; its pixels stay in GL until the target is first read, so that the
    /// rasterizer can draw them meanwhile.
    void endTarget() override;
    /// Both copy the part of the target that the last pass drew out of GL (once), and keep it:
    /// it is what later reads return and what a rebuild restores. A pass whose context was lost
    /// before it was read leaves what the target held before (logged).
    Image readTarget(const RenderTargetSurface& target) override;
    std::function<Image()> readTargetLater(const RenderTargetSurface& target) override;
    /// Copies the ended passes out of GL as the reads do, without making a picture.
    bool collectTarget(const RenderTargetSurface& target) override;
    /// Opaque pixels as shown, at the surface's size. Call before the context presents.
    Image readFrame() override;
    void rebuildDeviceState() override;

    /// The device's GL_RENDERER string, for the log.
    std::string deviceName() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
