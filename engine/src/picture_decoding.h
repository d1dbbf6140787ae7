#pragma once

#include <cstddef>
#include <string>

#include "engine/decoded_picture.h"
#include "picture_reading.h"

namespace engine {

/// Decodes the PNG that `read` gives (`bytes` of pixels once decoded) on one of a few worker
/// threads shared by the process, so that a scene that asks for many pictures at once has them
/// decoded side by side while its set-up goes on. Decoded pixels that nobody has collected are held
/// to a budget: a worker starts no decode that would pass it, so a scene's pictures are not all
/// decoded long before their upload. Where no worker can be started the file is decoded when
/// the result is asked for.
PictureDecoding decodePictureOnWorker(PictureBytesRead read, std::size_t bytes);

/// The result of `decoding`: a decode that no worker has started yet runs on the calling
/// thread at once, so that a caller never waits behind the budget or the queue.
DecodedPicture collectDecode(PictureDecoding& decoding);

}  // namespace engine
