#include "device_texture.h"

#include "engine/log.h"
#include "premultiplied_pixels.h"

namespace engine {
namespace {

constexpr const char* kTag = "GLES2";

/// Identifies device objects made here among whatever else `Texture::device` may hold.
struct DeviceTextureDeleter {
    void operator()(DeviceTexture* texture) const { delete texture; }
};

DeviceTexture* attachedDeviceTexture(const Texture& texture) {
    if (std::get_deleter<DeviceTextureDeleter>(texture.device) == nullptr) {
        return nullptr;
    }
    return static_cast<DeviceTexture*>(texture.device.get());
}

DeviceTexture* upload(const Texture& texture, const std::shared_ptr<DeviceState>& state,
                      GlStateCache& cache, GLint maxTextureSize) {
    const Image& pixels = texture.pixels();
    if (pixels.empty() || pixels.rgba.size() != static_cast<std::size_t>(pixels.width) *
                                                    static_cast<std::size_t>(pixels.height) * 4) {
        logf(LogLevel::Error, kTag, "picture %s has no pixels; it is not drawn",
             texture.name().c_str());
        return new DeviceTexture(state, 0);
    }
    if (pixels.width > maxTextureSize || pixels.height > maxTextureSize) {
        logf(LogLevel::Error, kTag,
             "picture %s is %d x %d, above the device's limit of %d; it is not drawn",
             texture.name().c_str(), pixels.width, pixels.height, maxTextureSize);
        return new DeviceTexture(state, 0);
    }
    const std::vector<std::uint8_t> premultiplied = premultipliedCopy(pixels.rgba);
    DeviceTexture* made = nullptr;
    // The scenes' own pictures, read from files, are drawn and let go together with their
    // scene: packed side by side, a scene's many small ones share a few textures and draw calls.
    // Pictures made in memory keep a texture of their own.
    if (texture.canBeReadAgain() && fitsAtlas(pixels.width, pixels.height, maxTextureSize)) {
        if (std::optional<AtlasPlace> place = packIntoAtlas(
                state, cache, maxTextureSize, pixels.width, pixels.height, premultiplied.data())) {
            made = new DeviceTexture(state, place->page->name);
            const auto side = static_cast<float>(place->page->side);
            made->u0 = static_cast<float>(place->x + 1) / side;
            made->v0 = static_cast<float>(place->y + 1) / side;
            made->u1 = static_cast<float>(place->x + 1 + pixels.width) / side;
            made->v1 = static_cast<float>(place->y + 1 + pixels.height) / side;
            made->page = std::move(place->page);
        }
    }
    if (made == nullptr) {
        made = new DeviceTexture(
            state, createClampedTexture(cache, pixels.width, pixels.height, premultiplied.data()));
    }
    // The device holds the picture now; a picture read from a file is read again if the
    // context is ever lost, so its decoded pixels need not stay beside the device's copy.
    texture.releasePixels();
    return made;
}

}  // namespace

DeviceTexture::~DeviceTexture() {
    if (name != 0 && !page && state->owns(generation)) {
        state->texturesToDelete.push_back(name);
    }
}

const DeviceTexture& deviceTextureFor(const Texture& texture,
                                      const std::shared_ptr<DeviceState>& state,
                                      GlStateCache& cache, GLint maxTextureSize) {
    if (const DeviceTexture* attached = attachedDeviceTexture(texture);
        attached != nullptr && attached->state == state &&
        attached->generation == state->generation) {
        return *attached;
    }
    DeviceTexture* made = upload(texture, state, cache, maxTextureSize);
    texture.device = std::shared_ptr<void>(made, DeviceTextureDeleter{});
    return *made;
}

GLuint createClampedTexture(GlStateCache& cache, int width, int height,
                            const std::uint8_t* premultipliedRgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    cache.bindTexture(name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultipliedRgba);
    return name;
}

}  // namespace engine
