#pragma once

#include <optional>
#include <string_view>

#include "engine/image.h"

namespace engine {

/// Decodes a picture embedded as text: base64 of a gzip- or zlib-compressed PNG, or of a plain
/// PNG. Whitespace in the text is ignored. Nothing when any layer is malformed.
std::optional<Image> decodeEmbeddedPicture(std::string_view base64);

}  // namespace engine
