/*
 * Unpacks a whole gzip or zlib stream in memory, enlarging the output as it fills, and returns it
 * only if the end of the stream was reached.
 */
#include <zlib.h>

#include <algorithm>

#include "inflate.h"

namespace engine {

std::optional<std::vector<std::uint8_t>> inflateAny(const std::vector<std::uint8_t>& packed) {
    constexpr int kMaxWindowAutoDetect = 15 + 32;
    z_stream stream{};
    if (inflateInit2(&stream, kMaxWindowAutoDetect) != Z_OK) {
        return std::nullopt;
    }
    // A first guess that doubles when full: 100 packed bytes start with 1424, then 2848.
    std::vector<std::uint8_t> out(packed.size() * 4 + 1024);
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        if (stream.total_out == out.size()) {
            if (out.size() >= kMaxInflatedBytes) {
                break;
            }
            out.resize(std::min(out.size() * 2, kMaxInflatedBytes));
        }
        // Set anew each round, as resize may have moved the buffer.
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
        // On truncated input inflate can make no progress and stops returning Z_OK, which ends the
        // loop.
        status = inflate(&stream, Z_NO_FLUSH);
    }
    const std::size_t produced = stream.total_out;
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        return std::nullopt;
    }
    out.resize(produced);
    return out;
}

}  // namespace engine
