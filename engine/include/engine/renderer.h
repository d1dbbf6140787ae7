#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"
#include "engine/picture.h"

namespace engine {

class PicturePool;

/// Blend factors as OpenGL ES enum values. Pictures are premultiplied on upload, so ordinary
/// drawing uses (ONE, ONE_MINUS_SRC_ALPHA).
struct BlendMode {
    static constexpr std::uint32_t kZero = 0;
    static constexpr std::uint32_t kOne = 1;
    static constexpr std::uint32_t kSrcColor = 0x0300;
    static constexpr std::uint32_t kOneMinusSrcColor = 0x0301;
    static constexpr std::uint32_t kSrcAlpha = 0x0302;
    static constexpr std::uint32_t kOneMinusSrcAlpha = 0x0303;
    static constexpr std::uint32_t kDstAlpha = 0x0304;
    static constexpr std::uint32_t kOneMinusDstAlpha = 0x0305;
    static constexpr std::uint32_t kDstColor = 0x0306;
    static constexpr std::uint32_t kOneMinusDstColor = 0x0307;

    std::uint32_t src = kOne;
    std::uint32_t dst = kOneMinusSrcAlpha;

    static constexpr BlendMode normal() { return {kOne, kOneMinusSrcAlpha}; }
    static constexpr BlendMode additive() { return {kOne, kOne}; }
    friend constexpr bool operator==(BlendMode a, BlendMode b) = default;
};

/// One textured quad in the current target's drawing coordinates (origin bottom-left).
struct Quad {
    /// A picture that failed to load is drawn as its placeholder; the zero handle draws nothing.
    Picture picture;
    /// Bottom-left, bottom-right, top-right, top-left corners of the picture as drawn.
    Vec2 corners[4];
    /// The part of the picture drawn, in texture coordinates 0..1 with (0, 0) the top-left.
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    /// Multiplies the picture; a is the opacity.
    Color4B color;
    BlendMode blend;
};

/// Consecutive quads with the same texture and blend mode go out as one draw call.
struct DrawCall {
    Picture picture;
    BlendMode blend;
    int quadCount = 0;
};

/// An off-screen target of a fixed pixel size. Created by a renderer and only usable with it.
class RenderTargetSurface {
  public:
    virtual ~RenderTargetSurface() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

/// Draws textured quads. The director builds one frame a call, in drawing order.
class Renderer {
  public:
    virtual ~Renderer() = default;

    /// The pool whose pictures the quads show; it must outlive the renderer's drawing. Until
    /// one is given, quads draw nothing.
    virtual void usePictures(PicturePool& pictures) = 0;
    /// The drawing surface's size in pixels; the design area is stretched over all of it.
    virtual void setSurfaceSize(int width, int height) = 0;
    /// Starts a frame whose drawing coordinates span `designSize`, cleared to `clear`.
    virtual void beginFrame(Size designSize, Color4B clear) = 0;
    virtual void drawQuad(const Quad& quad) = 0;
    virtual void endFrame() = 0;
    /// The draw calls of the last frame or target pass that ended.
    virtual const std::vector<DrawCall>& lastDrawCalls() const = 0;

    virtual std::unique_ptr<RenderTargetSurface> createTarget(int width, int height) = 0;
    /// Redirects drawing into `target`, whose drawing coordinates are its pixels (origin
    /// bottom-left), cleared to `clear`. Used between frames, never inside one.
    virtual void beginTarget(RenderTargetSurface& target, Color4B clear) = 0;
    /// As beginTarget, but the pass draws only over the target's rows from `firstRow` to before
    /// `endRow` (counted from the bottom), on what they hold, clearing nothing: a picture
    /// cleared whole by one pass and then drawn a band of rows at a time spreads the
    /// rasterizer's work over several frames. A renderer that cannot clip clears the whole
    /// target to `clear` and draws all of it, which gives the same picture once every band is
    /// drawn.
    virtual void beginTargetRows(RenderTargetSurface& target, Color4B clear,
                                 [[maybe_unused]] int firstRow, [[maybe_unused]] int endRow) {
        beginTarget(target, clear);
    }
    virtual void endTarget() = 0;
    /// The target's pixels, upright (first row = top), straight alpha.
    virtual Image readTarget(const RenderTargetSurface& target) = 0;
    /// What `readTarget` gives, made when called, on any thread: the pixels as the last pass
    /// left them, turned upright and straight there, so that the drawing thread need not.
    virtual std::function<Image()> readTargetLater(const RenderTargetSurface& target) {
        return [image = readTarget(target)] { return image; };
    }
    /// Copies what the target's ended passes drew out of the device, so that a later read has
    /// nothing to wait for: called once the device has done their work (a frame after them),
    /// it costs only the copy. False when a pass since the last that cleared the target whole
    /// went with the graphics context, or was not drawn for its loss: the target does not hold
    /// what was drawn into it. A renderer whose pixels are in memory has nothing to copy.
    virtual bool collectTarget([[maybe_unused]] const RenderTargetSurface& target) { return true; }
    /// What the last frame showed, at the surface's size, upright.
    virtual Image readFrame() = 0;

    /// The old graphics context is gone and a new one is current: drop every device object and
    /// rebuild shaders, buffers, textures and live targets, so the next frame looks the same.
    virtual void rebuildDeviceState() = 0;
};

}  // namespace engine
