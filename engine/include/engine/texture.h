#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/image.h"

namespace engine {

/// A picture that sprites share. It keeps its decoded pixels so that the renderer can upload
/// it again after the graphics context is lost.
class Texture {
  public:
    Texture(std::string name, Image pixels, bool placeholder = false);

    const std::string& name() const { return name_; }
    int width() const { return pixels_.width; }
    int height() const { return pixels_.height; }
    Size size() const {
        return {static_cast<float>(pixels_.width), static_cast<float>(pixels_.height)};
    }
    /// Straight-alpha pixels, rows top to bottom.
    const Image& pixels() const { return pixels_; }
    /// True for the checkerboard that stands in for a picture that could not be loaded.
    bool isPlaceholder() const { return placeholder_; }
    /// Unique for the process's lifetime; never reused.
    std::uint64_t id() const { return id_; }

    /// The renderer's device object for this picture, attached on first use and dropped by
    /// the renderer when the graphics context is lost. Owned through whatever deleter the
    /// renderer gives it.
    mutable std::shared_ptr<void> device;

  private:
    std::string name_;
    Image pixels_;
    bool placeholder_ = false;
    std::uint64_t id_ = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
