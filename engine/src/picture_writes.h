#pragma once

#include <string>

#include "engine/image.h"

namespace engine {

/// Encodes (on at most `threads` threads, the calling one among them; 0: as many as useful) and
/// writes the picture: a temporary file beside `path`, synced to the disk, then renamed into
/// place. False on failure, which it logs.
bool writePngFileNow(const Image& image, const std::string& path, unsigned threads = 0);

/// Drops what is known of the last background write of `path` (a write in place follows it).
void forgetPictureWrite(const std::string& path);

/// Waits until every background write started so far has ended.
void waitForEveryPictureWrite();

}  // namespace engine
