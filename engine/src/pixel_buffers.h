#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Picture buffers are given back once their pixels are on the device and handed out again to
/// the next decodes: a picture is as large as the blocks that get pages of their own from the
/// system, and each fresh one would be mapped, zeroed and unmapped again on every picture. At
/// most this many bytes are kept. Safe from any thread.
inline constexpr std::size_t kKeptPixelBufferBytes = std::size_t{3} << 20;

/// A buffer of `bytes` bytes whose contents are left over from an earlier picture: the smallest
/// kept one large enough, and at most half as large again, when there is one; a new one
/// otherwise.
std::vector<std::uint8_t> takePixelBuffer(std::size_t bytes);
/// Keeps `buffer` for a later take while the kept ones stay within kKeptPixelBufferBytes;
/// frees it otherwise.
void giveBackPixelBuffer(std::vector<std::uint8_t>&& buffer);
/// Frees every kept buffer, giving their memory back to the system.
void releasePixelBuffers();
/// The bytes kept now.
std::size_t keptPixelBufferBytes();

}  // namespace engine
