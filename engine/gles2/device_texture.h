#pragma once

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "device_state.h"
#include "engine/texture.h"
#include "gl_state_cache.h"
#include "texture_atlas.h"

namespace engine {

/// A picture's GL texture, kept in `Texture::device`: a texture of its own, whose name is
/// queued for deletion when the picture goes (unless the context it was made in has gone
/// first), or a place in an atlas page, which the page outlives.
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

/// The picture's device texture in the current context, uploading the picture premultiplied on
/// first use after creation or after a context loss: small pictures read from files go into an
/// atlas page, others into a texture of their own. Its name is 0 when it cannot be drawn
/// (logged once).
const DeviceTexture& deviceTextureFor(const Texture& texture,
                                      const std::shared_ptr<DeviceState>& state,
                                      GlStateCache& cache, GLint maxTextureSize);

/// Reserves places side by side, in the given order, for those of `pictures` (read from files,
/// small enough for an atlas) that have no device texture in this context yet, so that pictures
/// first drawn together share pages, made only as large as they need. The next
/// `deviceTextureFor` of each uploads its pixels.
void placeTogether(const std::vector<const Texture*>& pictures,
                   const std::shared_ptr<DeviceState>& state, GLint maxTextureSize);

/// The picture's device texture in this context, or null when it has none.
const DeviceTexture* currentDeviceCopy(const Texture& texture,
                                       const std::shared_ptr<DeviceState>& state);

/// True when the picture has no device texture in this context yet, or only a place waiting
/// for its pixels.
bool needsUpload(const Texture& texture, const std::shared_ptr<DeviceState>& state);

/// Creates a linear, clamped, mipmap-free texture of premultiplied RGBA rows (first row t = 0),
/// left bound. Null pixels leave its contents undefined.
GLuint createClampedTexture(GlStateCache& cache, int width, int height,
                            const std::uint8_t* premultipliedRgba);

}  // namespace engine
