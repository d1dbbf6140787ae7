#pragma once

#include <future>
#include <optional>
#include <string>

#include "engine/image.h"

namespace engine {

/// Decodes the PNG file `path` on one of a few worker threads shared by the process, so that a
/// scene that asks for many pictures at once has them decoded side by side while its set-up
/// goes on. Where no worker can be started the file is decoded when the result is asked for.
std::future<std::optional<Image>> decodePngFileOnWorker(std::string path);

}  // namespace engine
