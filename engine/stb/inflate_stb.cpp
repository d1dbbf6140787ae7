/*
 * Inflates gzip or zlib data held in memory, telling the two apart by the gzip header. A gzip
 * header is skipped here and the deflate data after it goes to stb's headerless decoder; anything
 * else goes whole to the zlib decoder. The output size is not known beforehand, so decoding starts
 * again from the beginning each time the buffer proves too small.
 */
#include <stb_image.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "inflate.h"

namespace engine {
namespace {

constexpr std::uint8_t kGzipMagic0 = 0x1F;
constexpr std::uint8_t kGzipMagic1 = 0x8B;
constexpr std::uint8_t kGzipExtra = 0x04;
constexpr std::uint8_t kGzipName = 0x08;
constexpr std::uint8_t kGzipComment = 0x10;
constexpr std::uint8_t kGzipHeaderCrc = 0x02;
constexpr std::size_t kGzipHeaderBytes = 10;
constexpr std::size_t kGzipTrailerBytes = 8;

// The size check also lets gzipDataStart() read the flags at index 3 unchecked. Byte 2 is the
// compression method, 8 for deflate.
bool isGzip(const std::vector<std::uint8_t>& packed) {
    return packed.size() >= kGzipHeaderBytes + kGzipTrailerBytes && packed[0] == kGzipMagic0 &&
           packed[1] == kGzipMagic1 && packed[2] == 8;
}

// Where a gzip member's deflate data starts, past its optional fields; 0 when the header runs
// past the data.
std::size_t gzipDataStart(const std::vector<std::uint8_t>& packed) {
    const std::uint8_t flags = packed[3];
    std::size_t at = kGzipHeaderBytes;
    if ((flags & kGzipExtra) != 0) {
        if (at + 2 > packed.size()) {
            return 0;
        }
        // Two little-endian length bytes come before the extra field: 0x05 0x00 means 5 bytes,
        // which moves the position from 10 to 17.
        at += 2 + (packed[at] | (static_cast<std::size_t>(packed[at + 1]) << 8));
    }
    for (const std::uint8_t text : {kGzipName, kGzipComment}) {
        if ((flags & text) != 0) {
            while (at < packed.size() && packed[at] != 0) {
                ++at;
            }
            // Steps over the terminating zero. When there is none, the position ends up past the
            // data and the last check returns 0.
            ++at;
        }
    }
    if ((flags & kGzipHeaderCrc) != 0) {
        at += 2;
    }
    return at + kGzipTrailerBytes <= packed.size() ? at : 0;
}

}  // namespace

// stb inflates into a buffer of fixed size and fails when the data needs more, so the buffer
// grows by doubling up to the limit: memory stays bounded whatever the stream claims.
std::optional<std::vector<std::uint8_t>> inflateAny(const std::vector<std::uint8_t>& packed) {
    const bool gzip = isGzip(packed);
    const std::size_t start = gzip ? gzipDataStart(packed) : 0;
    if ((gzip && start == 0) || packed.empty() ||
        packed.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    const char* input = reinterpret_cast<const char*>(packed.data() + start);
    const int inputBytes = static_cast<int>(packed.size() - start);
    // A packed size of 1000 bytes starts with room for 5024 and tries 10048 next, unless the limit
    // is lower.
    std::vector<std::uint8_t> out(std::min(packed.size() * 4 + 1024, kMaxInflatedBytes));
    for (;;) {
        char* output = reinterpret_cast<char*>(out.data());
        const int capacity = static_cast<int>(out.size());
        const int produced =
            gzip ? stbi_zlib_decode_noheader_buffer(output, capacity, input, inputBytes)
                 : stbi_zlib_decode_buffer(output, capacity, input, inputBytes);
        // A completely filled buffer does not count as success, so a result is always shorter than
        // the limit.
        if (produced >= 0 && produced < capacity) {
            out.resize(static_cast<std::size_t>(produced));
            return out;
        }
        const bool bufferFull =
            produced == capacity || std::strcmp(stbi_failure_reason(), "output buffer limit") == 0;
        if (!bufferFull || out.size() >= kMaxInflatedBytes) {
            return std::nullopt;
        }
        out.resize(std::min(out.size() * 2, kMaxInflatedBytes));
    }
}

}  // namespace engine
