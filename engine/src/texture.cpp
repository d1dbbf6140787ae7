/*
 * Holds a picture whose size is known from construction, while its pixels may be decoded late,
 * dropped and decoded again. When no pixels are held, pixels() takes the result of a decode begun
 * by decodeAhead(), or decodes in place, and hands it to settle(), which stores the picture or a
 * placeholder. An empty path_ marks pixels that cannot be read again, so releasing leaves those
 * alone. Const methods change this cached state.
 */
#include "engine/texture.h"

#include <atomic>

#include "engine/log.h"
#include "engine/quoted_text.h"
#include "picture_decoding.h"

namespace engine {
namespace {

// Raised before use, so the first id is 1, and atomic, so textures made on several threads still
// get different ids.
std::atomic<std::uint64_t> lastTextureId{0};

}  // namespace

Texture::Texture(std::string name, Image pixels, bool placeholder)
    : name_(std::move(name)),
      width_(pixels.width),
      height_(pixels.height),
      pixels_(std::move(pixels)),
      havePixels_(true),
      placeholder_(placeholder),
      id_(++lastTextureId) {}

Texture::Texture(std::string name, std::string path, Image decoded)
    : name_(std::move(name)),
      path_(std::move(path)),
      width_(decoded.width),
      height_(decoded.height),
      pixels_(std::move(decoded)),
      havePixels_(true),
      decodedOnce_(true),
      id_(++lastTextureId) {}

// Members are initialized in declaration order, so name_ must copy the parameter before path_
// moves from it.
Texture::Texture(std::string name, std::shared_ptr<const ResourceSource> resources, int width,
                 int height)
    : name_(name),
      path_(std::move(name)),
      resources_(std::move(resources)),
      width_(width),
      height_(height),
      id_(++lastTextureId) {}

const Image& Texture::pixels() const {
    if (havePixels_) {
        return pixels_;
    }
    if (decoding_.valid()) {
        DecodedPicture decoded;
        try {
            decoded = collectDecode(decoding_);
        } catch (const std::future_error&) {
            // The decoding worker went away with the process's end.
        }
        decoding_ = {};
        settle(std::move(decoded));
    } else {
        settle(decodePlacedPicture(bytesRead()(), {width_, height_}));
    }
    return pixels_;
}

PictureBytesRead Texture::bytesRead() const {
    return resources_ ? pictureBytesRead(resources_, path_) : pictureFileRead(path_);
}

// Marks the pixels as held even after a failure, so a bad picture is not decoded again on every
// call; width_ and height_ keep the placed size when the placeholder is shown.
void Texture::settle(DecodedPicture decoded) const {
    havePixels_ = true;
    if (decoded.image && !decoded.image->empty()) {
        pixels_ = std::move(*decoded.image);
        decodedOnce_ = true;
        return;
    }
    if (!placeholder_ && decoded.otherSize) {
        logf(LogLevel::Warn, "engine",
             "picture %s is %d x %d now, not the %d x %d it was placed at: showing a placeholder",
             quotedForLog(name_, kLoggedNameBytes).c_str(), decoded.otherSize->width,
             decoded.otherSize->height, width_, height_);
    } else if (!placeholder_) {
        logf(LogLevel::Warn, "engine", "cannot load picture %s: showing a placeholder",
             quotedForLog(name_, kLoggedNameBytes).c_str());
    }
    pixels_ = placeholderImage();
    placeholder_ = true;
}

void Texture::releasePixels() const {
    if (path_.empty() || placeholder_ || !havePixels_) {
        return;
    }
    pixels_ = Image{};
    havePixels_ = false;
}

// Unlike releasePixels(), this also drops device and a decode still under way.
void Texture::letGo() const {
    device.reset();
    if (path_.empty() || placeholder_) {
        return;
    }
    decoding_ = {};
    pixels_ = Image{};
    havePixels_ = false;
}

void Texture::decodeAhead() const {
    if (path_.empty() || havePixels_ || decoding_.valid()) {
        return;
    }
    decoding_ = decodePictureOnWorker(bytesRead(), {width_, height_});
}

bool Texture::isPlaceholder() const {
    // Pixels let go after an upload were good ones: only a picture never decoded can tell.
    if (!decodedOnce_ && !placeholder_ && !path_.empty()) {
        pixels();
    }
    return placeholder_;
}

}  // namespace engine
