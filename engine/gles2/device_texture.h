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

/// A picture's GL texture: a texture of its own, whose name is queued for deletion when the
/// picture's entry goes (unless the context it was made in has gone first), or a place in an
/// atlas page, which the page outlives.
struct DeviceTexture {
    DeviceTexture(std::shared_ptr<DeviceState> owner, GLuint textureName)
        : state(std::move(owner)), generation(state->generation), name(textureName) {}
    ~DeviceTexture();
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;

    std::shared_ptr<DeviceState> state;
    std::uint64_t generation;
    /// 0 when the picture cannot be drawn (no pixels, or larger than the device allows).
    GLuint name;
    /// The page holding the picture, or null for a texture of its own.
    std::shared_ptr<AtlasPage> page;
    /// The picture's part of the texture, in texture coordinates.
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
    /// The corner of its place on the page, border included.
    int x = 0;
    int y = 0;
    /// A place in a page reserved for the picture, whose pixels are not uploaded yet.
    bool awaitingPixels = false;
};

/// The renderer's own table from picture handle to device texture, in the current context.
/// Uploads a picture premultiplied on first use after creation or after a context loss: small
/// pictures read from files go into an atlas page, others into a texture of their own. The pool
/// is told of each upload; the renderer drops what the pool evicts.
class DevicePictures {
  public:
    explicit DevicePictures(std::shared_ptr<DeviceState> state) : state_(std::move(state)) {}

    /// The device's largest texture side, once its context is current.
    void setLimit(GLint maxTextureSize) { maxTextureSize_ = maxTextureSize; }
    /// The picture's device texture, uploaded now if it has none or only a reserved place. Its
    /// name is 0 when it cannot be drawn (logged).
    const DeviceTexture& textureFor(Picture picture, PicturePool& pool, GlStateCache& cache);
    /// Reserves places side by side, in the given order, for those of `pictures` (read from
    /// files, small enough for an atlas) that have no device texture yet, so that pictures first
    /// drawn together share pages, made only as large as they need. The next `textureFor` of
    /// each uploads its pixels.
    void reservePlaces(const std::vector<Picture>& pictures, const PicturePool& pool);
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
