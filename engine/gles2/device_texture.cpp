#include "device_texture.h"

#include "engine/log.h"
#include "premultiplied_pixels.h"

namespace engine {
namespace {

constexpr const char* kTag = "GLES2";

/// The device texture of a picture at `place` in an atlas page, `width` x `height`.
std::unique_ptr<DeviceTexture> atlasDeviceTexture(const std::shared_ptr<DeviceState>& state,
                                                  AtlasPlace place, int width, int height) {
    auto made = std::make_unique<DeviceTexture>(state, place.page->name);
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

std::uint64_t pageOf(const DeviceTexture& texture) {
    return texture.page ? texture.page->serial : 0;
}

}  // namespace

DeviceTexture::~DeviceTexture() {
    if (name != 0 && !page && state->owns(generation)) {
        state->texturesToDelete.push_back(name);
    }
}

DeviceTexture* DevicePictures::current(Picture picture) const {
    if (picture.index >= entries_.size()) {
        return nullptr;
    }
    const Entry& entry = entries_[picture.index];
    return entry.generation == picture.generation ? entry.texture.get() : nullptr;
}

DeviceTexture& DevicePictures::put(Picture picture, std::unique_ptr<DeviceTexture> texture) {
    if (picture.index >= entries_.size()) {
        entries_.resize(picture.index + 1);
    }
    Entry& entry = entries_[picture.index];
    entry.generation = picture.generation;
    entry.texture = std::move(texture);
    return *entry.texture;
}

void DevicePictures::erase(Picture picture) {
    if (current(picture) != nullptr) {
        entries_[picture.index] = Entry{};
    }
}

bool DevicePictures::needsUpload(Picture picture) const {
    const DeviceTexture* texture = current(picture);
    return texture == nullptr || texture->awaitingPixels;
}

const Image* DevicePictures::drawablePixels(Picture picture, PicturePool& pool) {
    const PicturePool::DevicePixels found = pool.devicePixels(picture);
    const Image& pixels = found.image;
    if (pixels.empty() || pixels.rgba.size() != static_cast<std::size_t>(pixels.width) *
                                                    static_cast<std::size_t>(pixels.height) * 4) {
        logf(LogLevel::Error, kTag, "picture %s has no pixels; it is not drawn",
             pool.name(picture).c_str());
        return nullptr;
    }
    if (pixels.width > maxTextureSize_ || pixels.height > maxTextureSize_) {
        logf(LogLevel::Error, kTag,
             "picture %s is %d x %d, above the device's limit of %d; it is not drawn",
             pool.name(picture).c_str(), pixels.width, pixels.height, maxTextureSize_);
        return nullptr;
    }
    if (found.premultiplied) {
        return &pixels;
    }
    // Pixels made in memory, or decoded before the device asked for premultiplied ones.
    premultipliedCopy_.width = pixels.width;
    premultipliedCopy_.height = pixels.height;
    premultipliedCopy_.rgba = premultipliedCopy(pixels.rgba);
    return &premultipliedCopy_;
}

std::unique_ptr<DeviceTexture> DevicePictures::upload(Picture picture, PicturePool& pool,
                                                      GlStateCache& cache) {
    const Image* pixels = drawablePixels(picture, pool);
    if (pixels == nullptr) {
        return std::make_unique<DeviceTexture>(state_, 0);
    }
    std::unique_ptr<DeviceTexture> made;
    // The scenes' own pictures, read from files, are drawn and evicted together with their
    // scene: packed side by side, a scene's many small ones share a few textures and draw calls.
    // Pictures made in memory keep a texture of their own.
    if (pool.canBeReadAgain(picture) && fitsAtlas(pixels->width, pixels->height, maxTextureSize_)) {
        if (std::optional<AtlasPlace> place =
                packIntoAtlas(state_, cache, maxTextureSize_, pixels->width, pixels->height,
                              pixels->rgba.data())) {
            made = atlasDeviceTexture(state_, std::move(*place), pixels->width, pixels->height);
        }
    }
    if (!made) {
        made = std::make_unique<DeviceTexture>(
            state_,
            createClampedTexture(cache, pixels->width, pixels->height, pixels->rgba.data()));
    }
    premultipliedCopy_ = Image{};
    pool.uploaded(picture, pageOf(*made));
    return made;
}

bool DevicePictures::fillReservedPlace(Picture picture, DeviceTexture& reserved, PicturePool& pool,
                                       GlStateCache& cache) {
    const Image& decoded = pool.devicePixels(picture).image;
    const PictureSize placed = pool.pixelSize(picture);
    if (decoded.width != placed.width || decoded.height != placed.height) {
        return false;
    }
    const Image* pixels = drawablePixels(picture, pool);
    if (pixels == nullptr) {
        return false;
    }
    const bool filled = fillAtlasPlace(state_, cache, {reserved.page, reserved.x, reserved.y},
                                       pixels->width, pixels->height, pixels->rgba.data());
    premultipliedCopy_ = Image{};
    if (!filled) {
        return false;
    }
    reserved.name = reserved.page->name;
    reserved.awaitingPixels = false;
    pool.uploaded(picture, pageOf(reserved));
    return true;
}

const DeviceTexture& DevicePictures::textureFor(Picture picture, PicturePool& pool,
                                                GlStateCache& cache) {
    DeviceTexture* existing = current(picture);
    if (existing != nullptr && !existing->awaitingPixels) {
        return *existing;
    }
    // The reserved place's picture uploaded whole, or the picture uploaded afresh when it does
    // not fit its place.
    if (existing != nullptr && fillReservedPlace(picture, *existing, pool, cache)) {
        return *existing;
    }
    return put(picture, upload(picture, pool, cache));
}

void DevicePictures::reservePlaces(const std::vector<Picture>& pictures, const PicturePool& pool) {
    std::vector<Picture> placing;
    std::vector<PictureExtent> sizes;
    for (const Picture picture : pictures) {
        const PictureSize size = pool.pixelSize(picture);
        if (pool.canBeReadAgain(picture) && current(picture) == nullptr &&
            fitsAtlas(size.width, size.height, maxTextureSize_)) {
            placing.push_back(picture);
            sizes.push_back({size.width, size.height});
        }
    }
    if (placing.empty()) {
        return;
    }
    const std::vector<std::optional<AtlasPlace>> places =
        placeSideBySide(state_, maxTextureSize_, sizes);
    for (std::size_t i = 0; i < placing.size(); ++i) {
        if (places[i]) {
            std::unique_ptr<DeviceTexture> made =
                atlasDeviceTexture(state_, *places[i], sizes[i].width, sizes[i].height);
            made->awaitingPixels = true;
            put(placing[i], std::move(made));
        }
    }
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
