#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/image.h"

namespace engine {

// The two PNG decoders, each with decodePngMemory's contract; a build has one of them, chosen
// by TINSELFIT_PNG, and decodePngMemory calls it.
std::optional<Image> decodePngWithLibpng(const std::uint8_t* data, std::size_t size);
std::optional<Image> decodePngWithStb(const std::uint8_t* data, std::size_t size);

}  // namespace engine
