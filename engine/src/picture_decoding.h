#pragma once

#include <cstddef>
#include <string>

#include "engine/decoded_picture.h"
#include "picture_reading.h"

namespace engine {

/// The pixels of what `read` gave for a picture placed (and budgeted) at `placed`. A PNG whose
/// header gives another size, a file replaced since its header was read, is not decoded: its
/// size is told instead, so that it neither passes the decode budget nor reaches the device at
/// a size that nothing was laid out for.
DecodedPicture decodePlacedPicture(const ResourceBytes& read, PictureSize placed);

/// Decodes as decodePlacedPicture the PNG that `read` gives on one of a few worker threads
/// shared by the process, so that a scene that asks for many pictures at once has them
/// decoded side by side while its set-up goes on. Decoded pixels that nobody has collected are held
/// to a budget: a worker starts no decode that would pass it, so a scene's pictures are not all
/// decoded long before their upload. Where no worker can be started the file is decoded when
/// the result is asked for.
PictureDecoding decodePictureOnWorker(PictureBytesRead read, PictureSize placed);

/// The result of `decoding`: a decode that no worker has started yet runs on the calling
/// thread at once, so that a caller never waits behind the budget or the queue.
DecodedPicture collectDecode(PictureDecoding& decoding);

}  // namespace engine
