#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <future>
#include <system_error>
#include <thread>

#include "engine/image.h"

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
/// Rows below this many bytes of pixels a strip are not worth a thread of their own.
constexpr std::size_t kLeastStripBytes = 128 * 1024;
constexpr unsigned kMostStrips = 8;
/// Level 1 with every row unfiltered: on the game's own pictures (the menu's share picture, the
/// finished cloth) both faster and smaller than a stronger level or a SUB or adaptive filter.
constexpr int kLevel = 1;

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void appendChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data,
                 std::size_t size) {
    appendBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    const auto crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(size + 4));
    appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

/// One horizontal band of the picture, deflated on its own: raw deflate data that ends on a
/// byte boundary (a sync flush, or the stream's end for the last band), so the bands join into
/// one zlib stream, plus the Adler-32 of its uncompressed bytes.
struct Strip {
    std::vector<std::uint8_t> deflated;
    uLong adler = 1;
    std::size_t rawSize = 0;
    bool ok = false;
};

Strip deflateRows(const Image& image, int firstRow, int endRow, bool last) {
    Strip strip;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(endRow - firstRow) * (rowBytes + 1));
    for (int y = firstRow; y < endRow; ++y) {
        std::uint8_t* row = raw.data() + static_cast<std::size_t>(y - firstRow) * (rowBytes + 1);
        row[0] = 0;  // filter type None
        std::memcpy(row + 1, image.rgba.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    strip.rawSize = raw.size();
    strip.adler = adler32(1L, raw.data(), static_cast<uInt>(raw.size()));

    z_stream stream{};
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return strip;
    }
    strip.deflated.resize(deflateBound(&stream, static_cast<uLong>(raw.size())) + 16);
    stream.next_in = raw.data();
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = strip.deflated.data();
    stream.avail_out = static_cast<uInt>(strip.deflated.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    strip.ok = last ? result == Z_STREAM_END : (result == Z_OK && stream.avail_in == 0);
    strip.deflated.resize(stream.total_out);
    deflateEnd(&stream);
    return strip;
}

/// A band deflating on a thread of its own; the last one runs on the caller's when it asks for
/// the result, as does every band where no thread can be started.
std::future<Strip> startStrip(const Image& image, int firstRow, int endRow, bool last) {
    if (!last) {
        try {
            return std::async(std::launch::async, deflateRows, std::cref(image), firstRow, endRow,
                              last);
        } catch (const std::system_error&) {
        }
    }
    return std::async(std::launch::deferred, deflateRows, std::cref(image), firstRow, endRow, last);
}

/// How many bands to deflate at once: one a thread, but none smaller than a useful piece of
/// work.
unsigned stripCountFor(const Image& image, unsigned threads) {
    const std::size_t bytes = image.rgba.size();
    const auto bySize = static_cast<unsigned>(std::max<std::size_t>(1, bytes / kLeastStripBytes));
    return std::clamp(std::min({threads, bySize, kMostStrips}), 1u,
                      static_cast<unsigned>(image.height));
}

/// The zlib stream of every row, filter byte first: bands deflated in parallel and joined.
std::vector<std::uint8_t> compressedRows(const Image& image, unsigned threads) {
    const unsigned strips = stripCountFor(image, threads);
    std::vector<std::future<Strip>> pending;
    pending.reserve(strips);
    for (unsigned i = 0; i < strips; ++i) {
        const int first = static_cast<int>(static_cast<long long>(image.height) * i / strips);
        const int end = static_cast<int>(static_cast<long long>(image.height) * (i + 1) / strips);
        const bool last = i + 1 == strips;
        pending.push_back(startStrip(image, first, end, last));
    }
    std::vector<std::uint8_t> out{0x78, 0x01};  // deflate, 32 KB window, fastest
    uLong adler = 1;
    bool ok = true;
    for (std::future<Strip>& each : pending) {
        const Strip strip = each.get();
        ok = ok && strip.ok;
        out.insert(out.end(), strip.deflated.begin(), strip.deflated.end());
        adler = adler32_combine(adler, strip.adler, static_cast<z_off_t>(strip.rawSize));
    }
    if (!ok) {
        return {};
    }
    appendBigEndian(out, static_cast<std::uint32_t>(adler));
    return out;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Image& image) {
    return encodePng(image, std::max(1u, std::thread::hardware_concurrency()));
}

std::vector<std::uint8_t> encodePng(const Image& image, unsigned threads) {
    std::vector<std::uint8_t> out;
    if (image.empty() ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return out;
    }
    const std::vector<std::uint8_t> rows = compressedRows(image, threads);
    if (rows.empty()) {
        return out;
    }
    out.reserve(rows.size() + 64);
    out.insert(out.end(), kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.width));
    appendBigEndian(header, static_cast<std::uint32_t>(image.height));
    // 8 bits a channel, RGBA, deflate, adaptive filtering (every row says None), no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    appendChunk(out, "IHDR", header.data(), header.size());
    appendChunk(out, "IDAT", rows.data(), rows.size());
    appendChunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace engine
