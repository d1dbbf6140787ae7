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

/// The picture's device texture when it was made in the current context.
DeviceTexture* currentDeviceTexture(const Texture& texture,
                                    const std::shared_ptr<DeviceState>& state) {
    DeviceTexture* attached = attachedDeviceTexture(texture);
    if (attached != nullptr && attached->state == state &&
        attached->generation == state->generation) {
        return attached;
    }
    return nullptr;
}

void attach(const Texture& texture, DeviceTexture* made) {
    texture.device = std::shared_ptr<void>(made, DeviceTextureDeleter{});
}

/// The device texture of a picture at `place` in an atlas page, `width` x `height`.
DeviceTexture* atlasDeviceTexture(const std::shared_ptr<DeviceState>& state, AtlasPlace place,
                                  int width, int height) {
    auto* made = new DeviceTexture(state, place.page->name);
    const auto pageWidth = static_cast<float>(place.page->width);
    const auto pageHeight = static_cast<float>(place.page->height);
    made->u0 = static_cast<float>(place.x + 1) / pageWidth;
    made->v0 = static_cast<float>(place.y + 1) / pageHeight;
    made->u1 = static_cast<float>(place.x + 1 + width) / pageWidth;
    made->v1 = static_cast<float>(place.y + 1 + height) / pageHeight;
    made->x = place.x;
    made->y = place.y;
    made->page = std::move(place.page);
    return made;
}

/// The picture's pixels, or null (logged) when they cannot be drawn.
const Image* drawablePixels(const Texture& texture, GLint maxTextureSize) {
    const Image& pixels = texture.pixels();
    if (pixels.empty() || pixels.rgba.size() != static_cast<std::size_t>(pixels.width) *
                                                    static_cast<std::size_t>(pixels.height) * 4) {
        logf(LogLevel::Error, kTag, "picture %s has no pixels; it is not drawn",
             texture.name().c_str());
        return nullptr;
    }
    if (pixels.width > maxTextureSize || pixels.height > maxTextureSize) {
        logf(LogLevel::Error, kTag,
             "picture %s is %d x %d, above the device's limit of %d; it is not drawn",
             texture.name().c_str(), pixels.width, pixels.height, maxTextureSize);
        return nullptr;
    }
    return &pixels;
}

DeviceTexture* upload(const Texture& texture, const std::shared_ptr<DeviceState>& state,
                      GlStateCache& cache, GLint maxTextureSize) {
    const Image* pixels = drawablePixels(texture, maxTextureSize);
    if (pixels == nullptr) {
        return new DeviceTexture(state, 0);
    }
    DeviceTexture* made = nullptr;
    // The scenes' own pictures, read from files, are drawn and let go together with their
    // scene: packed side by side, a scene's many small ones share a few textures and draw calls.
    // Pictures made in memory keep a texture of their own.
    if (texture.canBeReadAgain() && fitsAtlas(pixels->width, pixels->height, maxTextureSize)) {
        if (std::optional<AtlasPlace> place = packIntoAtlas(
                state, cache, maxTextureSize, pixels->width, pixels->height, pixels->rgba.data())) {
            made = atlasDeviceTexture(state, std::move(*place), pixels->width, pixels->height);
        }
    }
    if (made == nullptr) {
        made =
            new DeviceTexture(state, createClampedTexture(cache, pixels->width, pixels->height,
                                                          premultipliedCopy(pixels->rgba).data()));
    }
    // The device holds the picture now; a picture read from a file is read again if the
    // context is ever lost, so its decoded pixels need not stay beside the device's copy.
    texture.releasePixels();
    return made;
}

/// Uploads the picture into the place reserved for it; false when its pixels turned out not to
/// match the size its file's header gave, or cannot be drawn.
bool fillReservedPlace(const Texture& texture, DeviceTexture& reserved,
                       const std::shared_ptr<DeviceState>& state, GlStateCache& cache,
                       GLint maxTextureSize) {
    const Image& decoded = texture.pixels();
    if (decoded.width != texture.width() || decoded.height != texture.height()) {
        return false;
    }
    const Image* pixels = drawablePixels(texture, maxTextureSize);
    if (pixels == nullptr) {
        return false;
    }
    if (!fillAtlasPlace(state, cache, {reserved.page, reserved.x, reserved.y}, pixels->width,
                        pixels->height, pixels->rgba.data())) {
        return false;
    }
    reserved.name = reserved.page->name;
    reserved.awaitingPixels = false;
    texture.releasePixels();
    return true;
}

/// The reserved place's picture uploaded whole, or the picture uploaded afresh when it does
/// not fit its place.
const DeviceTexture& completed(const Texture& texture, DeviceTexture* reserved,
                               const std::shared_ptr<DeviceState>& state, GlStateCache& cache,
                               GLint maxTextureSize) {
    if (reserved != nullptr &&
        fillReservedPlace(texture, *reserved, state, cache, maxTextureSize)) {
        return *reserved;
    }
    DeviceTexture* made = upload(texture, state, cache, maxTextureSize);
    attach(texture, made);
    return *made;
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
    DeviceTexture* current = currentDeviceTexture(texture, state);
    if (current != nullptr && !current->awaitingPixels) {
        return *current;
    }
    return completed(texture, current, state, cache, maxTextureSize);
}

void placeTogether(const std::vector<const Texture*>& pictures,
                   const std::shared_ptr<DeviceState>& state, GLint maxTextureSize) {
    std::vector<const Texture*> placing;
    std::vector<PictureExtent> sizes;
    for (const Texture* texture : pictures) {
        if (texture->canBeReadAgain() && currentDeviceTexture(*texture, state) == nullptr &&
            fitsAtlas(texture->width(), texture->height(), maxTextureSize)) {
            placing.push_back(texture);
            sizes.push_back({texture->width(), texture->height()});
        }
    }
    if (placing.empty()) {
        return;
    }
    const std::vector<std::optional<AtlasPlace>> places =
        placeSideBySide(state, maxTextureSize, sizes);
    for (std::size_t i = 0; i < placing.size(); ++i) {
        if (places[i]) {
            DeviceTexture* made =
                atlasDeviceTexture(state, *places[i], sizes[i].width, sizes[i].height);
            made->awaitingPixels = true;
            attach(*placing[i], made);
        }
    }
}

const DeviceTexture* currentDeviceCopy(const Texture& texture,
                                       const std::shared_ptr<DeviceState>& state) {
    return currentDeviceTexture(texture, state);
}

bool needsUpload(const Texture& texture, const std::shared_ptr<DeviceState>& state) {
    const DeviceTexture* current = currentDeviceTexture(texture, state);
    return current == nullptr || current->awaitingPixels;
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
