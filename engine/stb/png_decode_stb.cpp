/*
 * Turns PNG bytes in memory into an RGBA image through stb_image, or gives nothing when a check
 * fails. The cheaper tests come first: signature and size, then chunk checksums, then the header's
 * dimensions against the file's size. Only after them does stb inflate the pixels, which are
 * copied into a buffer from takePixelBuffer while stb's own allocation is freed on return.
 */
#include <stb_image.h>

#include <array>
#include <climits>
#include <cstring>
#include <memory>

#include "engine/image.h"
#include "pixel_buffers.h"
#include "png_decoders.h"

namespace engine {
namespace {

// Deflate cannot compress better than about 1032 to 1; a header that claims more pixels than
// its data could hold is refused before any allocation.
constexpr std::size_t kMaxInflateRatio = 1100;

bool isPng(const std::uint8_t* data, std::size_t size) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc = kTable[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t bigEndian(const std::uint8_t* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 |
           std::uint32_t{at[3]};
}

// stb does not check the chunks' checksums; libpng refuses a picture whose critical chunks
// (header, palette, data, end: an upper-case first letter) fail theirs, and so does this.
bool criticalChunksIntact(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kSignatureBytes = 8;
    std::size_t at = kSignatureBytes;
    while (at + 12 <= size) {
        const std::size_t length = bigEndian(data + at);
        // The loop condition keeps at + 12 within size, so the subtraction cannot wrap, and an
        // oversized length is refused before it moves the position. In a 100-byte file the first
        // chunk, at 8, may claim at most 80 bytes.
        if (length > size - at - 12) {
            return false;
        }
        const std::uint8_t* type = data + at + 4;
        const bool critical = (type[0] & 0x20u) == 0;
        // The checksum covers the type and the data but not the length field, hence length + 4
        // bytes from the type; the stored value follows the data.
        if (critical && crc32(type, length + 4) != bigEndian(type + 4 + length)) {
            return false;
        }
        if (std::memcmp(type, "IEND", 4) == 0) {
            return true;
        }
        at += length + 12;
    }
    // The chunks ran out before IEND, as in a file cut short.
    return false;
}

struct FreeStbPixels {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

std::optional<Image> decodePngWithStb(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || !isPng(data, size) || size > static_cast<std::size_t>(INT_MAX) ||
        !criticalChunksIntact(data, size)) {
        return std::nullopt;
    }
    const int length = static_cast<int>(size);
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(data, length, &width, &height, &channels) == 0 || width <= 0 ||
        height <= 0) {
        return std::nullopt;
    }
    // At four bytes a pixel, a 100-byte file may claim at most 110000 bytes, or 27500 pixels.
    if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 >
        size * kMaxInflateRatio) {
        return std::nullopt;
    }
    // The last argument makes stb deliver RGBA whatever the file holds; channels still receives
    // the file's own count.
    const std::unique_ptr<stbi_uc, FreeStbPixels> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4));
    if (!pixels) {
        return std::nullopt;
    }
    Image image(
        width, height,
        takePixelBuffer(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4));
    std::memcpy(image.rgba.data(), pixels.get(), image.rgba.size());
    return image;
}

}  // namespace engine
