#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/decoded_picture.h"
#include "engine/geometry.h"
#include "engine/image.h"
#include "engine/resource_source.h"

namespace engine {

/// A picture that sprites share. Its size is known from the start; a picture read from a file
/// is decoded only when it is about to be drawn (on a worker when the renderer asks ahead), and
/// lets go of its pixels once the renderer has its own copy, reading the file again if they are
/// ever needed (after a context loss, or once the renderer has let go of a copy that no frame
/// wanted for a while). Used from the drawing thread only.
class Texture {
  public:
    /// Pixels made in memory, kept for the picture's life.
    Texture(std::string name, Image pixels, bool placeholder = false);
    /// Pixels already decoded from the picture file `path`: let go of once uploaded, as any
    /// picture read from a file, and read from the file again if ever needed (at their size).
    Texture(std::string name, std::string path, Image decoded);
    /// The picture `name` of the pack `resources`, `width` x `height` as its header says, not
    /// decoded yet. A decode that fails shows the placeholder's pixels, with one warning; so does
    /// a file whose header gives another size by then, which is not decoded.
    Texture(std::string name, std::shared_ptr<const ResourceSource> resources, int width,
            int height);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    /// Straight-alpha pixels, rows top to bottom. Waits for a decode still running; reads the
    /// file when the pixels are not there.
    const Image& pixels() const;
    /// Lets go of the pixels of a picture that can be read again from its file; pixels made in
    /// memory stay. For a renderer that has just uploaded them.
    void releasePixels() const;
    /// Lets go of the device copy, and for a picture that can be read again from its file, of its
    /// pixels and of a decode not yet collected. For a cache holding a picture that nothing
    /// shows: the device copy goes with it.
    void letGo() const;
    /// Starts decoding, on a worker, a picture read from a file that holds neither its pixels
    /// nor a decode under way: for a renderer about to draw several, so that they decode side
    /// by side.
    void decodeAhead() const;
    /// True for a picture read from a file, which can be read from it again.
    bool canBeReadAgain() const { return !path_.empty(); }
    /// True for the checkerboard that stands in for a picture that could not be loaded. Decodes
    /// a picture not decoded yet.
    bool isPlaceholder() const;
    /// Unique for the process's lifetime; never reused.
    std::uint64_t id() const { return id_; }

    /// The renderer's device object for this picture, attached on first use and dropped by
    /// the renderer when the graphics context is lost. Owned through whatever deleter the
    /// renderer gives it.
    mutable std::shared_ptr<void> device;

  private:
    /// How its bytes are read for a decode.
    std::function<ResourceBytes()> bytesRead() const;
    /// Takes the decoded pixels, or the placeholder's with a warning.
    void settle(DecodedPicture decoded) const;

    std::string name_;
    /// Where the picture is read again from: the name in `resources_`, else a file's path;
    /// empty for pixels made in memory.
    std::string path_;
    std::shared_ptr<const ResourceSource> resources_;
    int width_ = 0;
    int height_ = 0;
    mutable Image pixels_;
    mutable PictureDecoding decoding_;
    mutable bool havePixels_ = false;
    mutable bool placeholder_ = false;
    /// Its file has been decoded whole once.
    mutable bool decodedOnce_ = false;
    std::uint64_t id_ = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// Pictures that a sprite will show in turn (an animation's frames), beside the one it shows
/// now.
struct UpcomingPictures {
    const Texture* showing = nullptr;
    const std::vector<TexturePtr>* pictures = nullptr;
};

}  // namespace engine
