#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// Inflated data beyond this is refused: a picture of a particle never comes near it.
inline constexpr std::size_t kMaxInflatedBytes = 64u << 20;

/// Inflates a gzip or zlib stream, telling the two apart by their headers. Nothing when the
/// stream is malformed, truncated or inflates beyond kMaxInflatedBytes.
std::optional<std::vector<std::uint8_t>> inflateAny(const std::vector<std::uint8_t>& packed);

}  // namespace engine
