#include <zlib.h>

#include <algorithm>
#include <array>
#include <future>
#include <system_error>

#include "cpus_allowed.h"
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

/// Deflated bytes come out in pieces of this size, so that no buffer is sized for the worst
/// case (as large as the pixels) and none is copied as it grows.
constexpr std::size_t kOutPiece = 256 * 1024;
/// The filter type byte that starts every row: None.
constexpr std::uint8_t kNoFilter = 0;

/// One horizontal band of the picture, deflated on its own: raw deflate data that ends on a
/// byte boundary (a sync flush, or the stream's end for the last band), so the bands join into
/// one zlib stream, plus the Adler-32 of its uncompressed bytes.
struct Strip {
    std::vector<std::vector<std::uint8_t>> pieces;
    uLong adler = 1;
    std::size_t rawSize = 0;
    bool ok = false;
};

/// Gives `size` bytes to the stream with `flush`, taking new output pieces as they fill; false
/// on a zlib error. A finish ends the stream; a sync flush ends on a byte boundary.
bool feed(z_stream& stream, const std::uint8_t* data, std::size_t size, int flush,
          std::vector<std::vector<std::uint8_t>>& pieces) {
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    while (true) {
        if (stream.avail_out == 0) {
            pieces.emplace_back(kOutPiece);
            stream.next_out = pieces.back().data();
            stream.avail_out = static_cast<uInt>(kOutPiece);
        }
        const int result = deflate(&stream, flush);
        if (result == Z_STREAM_END) {
            return flush == Z_FINISH;
        }
        if (result != Z_OK && result != Z_BUF_ERROR) {
            return false;
        }
        // Output room left over means all that could come out has.
        if (flush != Z_FINISH && stream.avail_in == 0 && stream.avail_out != 0) {
            return true;
        }
    }
}

/// The rows, each after its filter byte, deflated straight from the picture.
Strip deflateRows(const Image& image, int firstRow, int endRow, bool last) {
    Strip strip;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    z_stream stream{};
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return strip;
    }
    bool ok = true;
    for (int y = firstRow; ok && y < endRow; ++y) {
        const std::uint8_t* row = image.rgba.data() + static_cast<std::size_t>(y) * rowBytes;
        const int flush = y + 1 < endRow ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
        ok = feed(stream, &kNoFilter, 1, Z_NO_FLUSH, strip.pieces) &&
             feed(stream, row, rowBytes, flush, strip.pieces);
        strip.adler = adler32(strip.adler, &kNoFilter, 1);
        strip.adler = adler32(strip.adler, row, static_cast<uInt>(rowBytes));
    }
    if (!strip.pieces.empty()) {
        strip.pieces.back().resize(kOutPiece - stream.avail_out);
    }
    strip.rawSize = static_cast<std::size_t>(endRow - firstRow) * (rowBytes + 1);
    strip.ok = ok;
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

/// Every row's strip, deflated in parallel; nothing when one failed.
std::vector<Strip> deflatedStrips(const Image& image, unsigned threads) {
    const unsigned strips = stripCountFor(image, threads);
    std::vector<std::future<Strip>> pending;
    pending.reserve(strips);
    for (unsigned i = 0; i < strips; ++i) {
        const int first = static_cast<int>(static_cast<long long>(image.height) * i / strips);
        const int end = static_cast<int>(static_cast<long long>(image.height) * (i + 1) / strips);
        const bool last = i + 1 == strips;
        pending.push_back(startStrip(image, first, end, last));
    }
    std::vector<Strip> done;
    bool ok = true;
    for (std::future<Strip>& each : pending) {
        done.push_back(each.get());
        ok = ok && done.back().ok;
    }
    return ok ? std::move(done) : std::vector<Strip>{};
}

std::size_t deflatedSize(const std::vector<Strip>& strips) {
    std::size_t size = 0;
    for (const Strip& strip : strips) {
        for (const std::vector<std::uint8_t>& piece : strip.pieces) {
            size += piece.size();
        }
    }
    return size;
}

/// The IDAT chunk: one zlib stream of the strips joined, each piece let go once copied.
void appendImageData(std::vector<std::uint8_t>& out, std::vector<Strip>& strips) {
    // A zlib header, the deflate data, the Adler-32 of every row.
    const std::size_t size = 2 + deflatedSize(strips) + 4;
    appendBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), {'I', 'D', 'A', 'T', 0x78, 0x01});  // deflate, 32 KB window, fastest
    uLong adler = 1;
    for (Strip& strip : strips) {
        for (std::vector<std::uint8_t>& piece : strip.pieces) {
            out.insert(out.end(), piece.begin(), piece.end());
            std::vector<std::uint8_t>().swap(piece);
        }
        adler = adler32_combine(adler, strip.adler, static_cast<z_off_t>(strip.rawSize));
    }
    appendBigEndian(out, static_cast<std::uint32_t>(adler));
    const auto crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(size + 4));
    appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Image& image) {
    return encodePng(image, cpusThisThreadMayUse());
}

std::vector<std::uint8_t> encodePng(const Image& image, unsigned threads) {
    std::vector<std::uint8_t> out;
    if (image.empty() ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return out;
    }
    std::vector<Strip> strips = deflatedStrips(image, threads);
    if (strips.empty()) {
        return out;
    }
    // Signature, IHDR, IDAT with its zlib header and check, IEND.
    out.reserve(kSignature.size() + 25 + 12 + 6 + deflatedSize(strips) + 12);
    out.insert(out.end(), kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.width));
    appendBigEndian(header, static_cast<std::uint32_t>(image.height));
    // 8 bits a channel, RGBA, deflate, adaptive filtering (every row says None), no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    appendChunk(out, "IHDR", header.data(), header.size());
    appendImageData(out, strips);
    appendChunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace engine
