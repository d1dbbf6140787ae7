#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "device_state.h"
#include "engine/picture_pool.h"
#include "gl_state_cache.h"
#include "texture_atlas.h"

namespace engine {

/// The part of a texture that a picture takes, in texture coordinates.
struct TextureArea {
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};

/// A picture's GL texture: a texture of its own, whose name is queued for deletion when the
/// picture's entry goes (unless the context it was made in has gone first), or a place in an
/// atlas page, which it gives back when it goes.
struct DeviceTexture {
    DeviceTexture(std::shared_ptr<DeviceState> owner, GLuint textureName)
        : state(std::move(owner)), generation(state->generation), name(textureName) {}
    /// At `place` in an atlas page, `pictureWidth` x `pictureHeight`.
    DeviceTexture(std::shared_ptr<DeviceState> owner, AtlasPlace place, int pictureWidth,
                  int pictureHeight);
    ~DeviceTexture();
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;

    /// The texture to draw it from now (a page's grows): 0 when it cannot be drawn.
    GLuint textureName() const { return place.page ? place.page->name : name; }
    /// Its part of that texture now.
    TextureArea area() const;

    std::shared_ptr<DeviceState> state;
    std::uint64_t generation;
    /// A texture of its own; 0 when the picture cannot be drawn (no pixels, or larger than the
    /// device allows) or is on a page.
    GLuint name;
    /// Its place with its border, on a page; no page for a texture of its own.
    AtlasPlace place;
    int width = 0;
    int height = 0;
    /// A place in a page reserved for the picture, whose pixels are not uploaded yet.
    bool awaitingPixels = false;
};

/// The renderer's own table from picture handle to device texture, in the current context.
/// Uploads a picture premultiplied on first use after creation or after a context loss: small
/// pictures read from files go into the atlas page of their scene, others into a texture of
/// their own. The pool is told of each upload; the renderer drops what the pool evicts.
class DevicePictures {
  public:
    explicit DevicePictures(std::shared_ptr<DeviceState> state) : state_(std::move(state)) {}

    /// The device's largest texture side, once its context is current.
    void setLimit(GLint maxTextureSize) { maxTextureSize_ = maxTextureSize; }
    /// The picture's device texture, uploaded now if it has none or only a reserved place. Its
    /// texture name is 0 when it cannot be drawn (logged).
    const DeviceTexture& textureFor(Picture picture, PicturePool& pool, GlStateCache& cache);
    /// Brings the pass's `pictures` (read from files, small enough for an atlas) onto the page
    /// of the scene being shown, in the given order: reserves places there for those with no
    /// device texture yet (the next `textureFor` of each uploads its pixels), and moves there,
    /// on the device, those of the scene that an earlier scene's page holds. A scene so draws
    /// its pictures from one page, and a scene left behind leaves its pages to be evicted whole.
    void bringOntoScenePage(const std::vector<Picture>& pictures, const PicturePool& pool,
                            GlStateCache& cache);
    /// True when the picture has no device texture yet, or only a place waiting for its pixels.
    bool needsUpload(Picture picture) const;
    /// Drops the picture's device texture, if it has one.
    void erase(Picture picture);
    /// The context has gone, and every texture with it.
    void clear() { entries_.clear(); }

  private:
    struct Entry {
        std::uint32_t generation = 0;
        std::unique_ptr<DeviceTexture> texture;
    };

    DeviceTexture* current(Picture picture) const;
    DeviceTexture& put(Picture picture, std::unique_ptr<DeviceTexture> texture);
    std::unique_ptr<DeviceTexture> upload(Picture picture, PicturePool& pool, GlStateCache& cache);
    bool fillReservedPlace(Picture picture, DeviceTexture& reserved, PicturePool& pool,
                           GlStateCache& cache);
    /// The picture's pixels premultiplied, or null (logged) when they cannot be drawn.
    const Image* drawablePixels(Picture picture, PicturePool& pool);
    /// Whether the picture goes onto an atlas page.
    bool packed(Picture picture, const PicturePool& pool) const;

    std::shared_ptr<DeviceState> state_;
    GLint maxTextureSize_ = 0;
    /// By picture index.
    std::vector<Entry> entries_;
    /// The premultiplied copy of straight pixels being uploaded.
    Image premultipliedCopy_;
};

/// Creates a linear, clamped, mipmap-free texture of premultiplied RGBA rows (first row t = 0),
/// left bound. Null pixels leave its contents undefined.
GLuint createClampedTexture(GlStateCache& cache, int width, int height,
                            const std::uint8_t* premultipliedRgba);

}  // namespace engine
