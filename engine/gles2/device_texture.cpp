#include "device_texture.h"

#include "engine/log.h"
#include "premultiplied_pixels.h"

namespace engine {
namespace {

constexpr const char* kTag = "GLES2";
/// An animation of this many frames or more keeps each in a texture of its own.
constexpr std::size_t kShortestAnimationOffPages = 8;

}  // namespace

DeviceTexture::DeviceTexture(std::shared_ptr<DeviceState> owner, AtlasPlace at, int pictureWidth,
                             int pictureHeight)
    : state(std::move(owner)),
      generation(state->generation),
      name(0),
      place(std::move(at)),
      width(pictureWidth),
      height(pictureHeight) {}

DeviceTexture::~DeviceTexture() {
    if (place.page) {
        place.page->giveBack(blockAt(place, width, height));
    } else if (name != 0 && state->owns(generation)) {
        state->texturesToDelete.push_back(name);
    }
}

TextureArea DeviceTexture::area() const {
    if (!place.page) {
        return {};
    }
    const auto pageWidth = static_cast<float>(place.page->width);
    const auto pageHeight = static_cast<float>(place.page->height);
    // Inside its border.
    return {static_cast<float>(place.x + 1) / pageWidth,
            static_cast<float>(place.y + 1) / pageHeight,
            static_cast<float>(place.x + 1 + width) / pageWidth,
            static_cast<float>(place.y + 1 + height) / pageHeight};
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

bool DevicePictures::packed(Picture picture, const PicturePool& pool) const {
    // The scenes' own pictures, read from files, are drawn and evicted together with their
    // scene: packed side by side, a scene's many small ones share a texture and draw calls.
    // Pictures made in memory keep a texture of their own, and so do the frames of a long
    // animation: shown one at a time, they cost a call whichever is shown, and each gives its
    // memory back when it goes rather than a place that only a picture of its size can take.
    const PictureSize size = pool.pixelSize(picture);
    const std::vector<Picture>* frames = pool.prefetchedWith(picture);
    return pool.canBeReadAgain(picture) && fitsAtlas(size.width, size.height, maxTextureSize_) &&
           (frames == nullptr || frames->size() < kShortestAnimationOffPages);
}

std::unique_ptr<DeviceTexture> DevicePictures::upload(Picture picture, PicturePool& pool,
                                                      GlStateCache& cache) {
    const Image* pixels = drawablePixels(picture, pool);
    if (pixels == nullptr) {
        return std::make_unique<DeviceTexture>(state_, 0);
    }
    std::unique_ptr<DeviceTexture> made;
    if (packed(picture, pool)) {
        if (std::optional<AtlasPlace> place = placeOnScenePage(
                state_, maxTextureSize_, pool.scene(), pixels->width, pixels->height)) {
            made = std::make_unique<DeviceTexture>(state_, std::move(*place), pixels->width,
                                                   pixels->height);
            if (!fillAtlasPlace(state_, cache, made->place, pixels->width, pixels->height,
                                pixels->rgba.data())) {
                made.reset();
            }
        }
    }
    if (!made) {
        made = std::make_unique<DeviceTexture>(
            state_,
            createClampedTexture(cache, pixels->width, pixels->height, pixels->rgba.data()));
    }
    premultipliedCopy_ = Image{};
    pool.uploaded(picture);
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
    const bool filled = fillAtlasPlace(state_, cache, reserved.place, pixels->width, pixels->height,
                                       pixels->rgba.data());
    premultipliedCopy_ = Image{};
    if (!filled) {
        return false;
    }
    reserved.awaitingPixels = false;
    pool.uploaded(picture);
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

void DevicePictures::bringOntoScenePage(const std::vector<Picture>& pictures,
                                        const PicturePool& pool, GlStateCache& cache) {
    const std::uint64_t scene = pool.scene();
    // The pictures new to the device first: when they start a page, the scene's pictures on
    // full pages move onto it in this same pass, and the page grows once.
    for (const Picture picture : pictures) {
        if (current(picture) != nullptr || !packed(picture, pool)) {
            continue;
        }
        const PictureSize size = pool.pixelSize(picture);
        if (std::optional<AtlasPlace> place =
                placeOnScenePage(state_, maxTextureSize_, scene, size.width, size.height)) {
            auto reserved =
                std::make_unique<DeviceTexture>(state_, std::move(*place), size.width, size.height);
            reserved->awaitingPixels = true;
            put(picture, std::move(reserved));
        }
    }
    // The scene's own pictures on an earlier scene's page start the scene's page if need be.
    // Those on a full page of the scene move onto the page being filled only all together, so
    // that a frame whose pictures do not fit on one page does not spread them over more.
    std::vector<std::pair<Picture, std::unique_ptr<DeviceTexture>>> moving;
    std::vector<Picture> offFullPages;
    long offFullPagesArea = 0;
    const std::shared_ptr<AtlasPage> open = state_->openAtlasPage.lock();
    for (const Picture picture : pictures) {
        const DeviceTexture* existing = current(picture);
        // A picture of an earlier scene drawn beside this one's (as a scene slides out) stays.
        if (existing == nullptr || !existing->place.page || existing->awaitingPixels ||
            existing->place.page == open || pool.sceneOf(picture) != scene) {
            continue;
        }
        if (existing->place.page->scene == scene) {
            offFullPages.push_back(picture);
            const PageBlock block = blockAt(existing->place, existing->width, existing->height);
            offFullPagesArea += long{block.width} * block.height;
            continue;
        }
        if (std::optional<AtlasPlace> place = placeOnScenePage(state_, maxTextureSize_, scene,
                                                               existing->width, existing->height)) {
            moving.emplace_back(
                picture, std::make_unique<DeviceTexture>(state_, std::move(*place), existing->width,
                                                         existing->height));
        }
    }
    const std::shared_ptr<AtlasPage> filled = state_->openAtlasPage.lock();
    if (filled && offFullPagesArea <= filled->roomAbove()) {
        for (const Picture picture : offFullPages) {
            const DeviceTexture* existing = current(picture);
            if (std::optional<AtlasPlace> place =
                    placeOnOpenPage(state_, scene, existing->width, existing->height)) {
                moving.emplace_back(
                    picture, std::make_unique<DeviceTexture>(state_, std::move(*place),
                                                             existing->width, existing->height));
            }
        }
    }
    // Once every place is taken, so that a page grows once.
    for (auto& [picture, moved] : moving) {
        if (copyAtlasPlace(cache, current(picture)->place, moved->place, moved->width,
                           moved->height)) {
            put(picture, std::move(moved));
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
