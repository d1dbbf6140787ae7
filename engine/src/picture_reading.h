#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/resource_source.h"

namespace engine {

/// A PNG's signature and its IHDR chunk: all that the size needs.
inline constexpr std::size_t kPngHeaderBytes = 8 + 4 + 4 + 4 + 4;
/// Larger picture files are refused unread.
inline constexpr std::size_t kMostPictureFileBytes = std::size_t{256} << 20;

/// The size that a PNG's first bytes give: nothing for bytes that do not begin a PNG, or for a
/// picture larger than the decoders take.
std::optional<PictureSize> pngHeaderSize(const std::vector<std::uint8_t>& start);

/// Reads a picture's bytes when called, on the thread that decodes them.
using PictureBytesRead = std::function<ResourceBytes()>;

/// How the picture `name` of `source` is read for a decode: by the decoding thread itself when
/// the source reads on any thread, otherwise here and now (on the drawing thread), so that the
/// decoding thread only decodes.
PictureBytesRead pictureBytesRead(const std::shared_ptr<const ResourceSource>& source,
                                  const std::string& name);
/// The same for a picture file outside the pack (one the game wrote), read by the decoder.
PictureBytesRead pictureFileRead(const std::string& path);

/// The pixels of what a read gave; nothing when it gave no readable PNG.
std::optional<Image> decodePictureBytes(const ResourceBytes& read);

}  // namespace engine
