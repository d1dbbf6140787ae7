#pragma once

#include <cstddef>
#include <string>

#include "engine/resource_source.h"

namespace engine {

/// Reads the regular file at `path`, at most `most` bytes. The path is opened once, without
/// waiting (a FIFO or a device there never blocks the caller) and closed across exec, and the
/// opened descriptor is what is checked and read, so that nothing put at the path in between is
/// read instead. Any thread.
ResourceBytes readRegularFile(const std::string& path, std::size_t most, ReadPart part);

}  // namespace engine
