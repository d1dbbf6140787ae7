#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include "engine/image.h"
#include "pixel_buffers.h"
#include "png_decoders.h"

namespace engine {
namespace {

// Pictures larger than this are refused rather than allocated.
constexpr png_uint_32 kMaxSide = 8192;
// Deflate cannot compress better than about 1032 to 1; a header that claims more pixels than
// its data could hold is refused before any allocation.
constexpr std::size_t kMaxInflateRatio = 1100;
// libpng's own blocks (rows being unfiltered, the inflater, a chunk's data) need no more than
// the file holds or this much, whatever a chunk's length field claims: a larger request is
// refused, and the decode fails, rather than reserving gigabytes for a file of a few bytes.
constexpr std::size_t kMinLibraryBlock = 16 * 1024 * 1024;

struct MemorySource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    if (length > source->size - source->offset) {
        png_error(png, "truncated");
    }
    std::memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

[[noreturn]] void onPngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

png_voidp allocateWithinLimit(png_structp png, png_alloc_size_t size) {
    const auto* largest = static_cast<const std::size_t*>(png_get_mem_ptr(png));
    return size > *largest ? nullptr : std::malloc(size);
}

void release(png_structp, png_voidp block) {
    std::free(block);
}

// Asks libpng for 8-bit RGBA whatever the file holds.
void requestRgba8(png_structp png, png_infop info) {
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    if (bitDepth == 16) {
        png_set_strip_16(png);
    }
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) {
        png_set_tRNS_to_alpha(png);
    }
    if (colorType == PNG_COLOR_TYPE_RGB || colorType == PNG_COLOR_TYPE_GRAY ||
        colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// libpng reports errors by longjmp back to the setjmp below; everything that outlives the jump
// lives in the caller's objects, so no local of this function is needed after it.
bool readPng(png_structp png, png_infop info, const MemorySource& source, Image& out,
             std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const std::size_t rawBytes = static_cast<std::size_t>(width) * height * 4;
    if (rawBytes > source.size * kMaxInflateRatio) {
        return false;
    }
    requestRgba8(png, info);
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * 4) {
        return false;
    }
    // libpng writes every row whole, so a buffer used before needs no clearing.
    out = Image(static_cast<int>(width), static_cast<int>(height), takePixelBuffer(rawBytes));
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        rows[y] = out.rgba.data() + static_cast<std::size_t>(y) * width * 4;
    }
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

std::optional<Image> decodePngWithLibpng(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kSignatureSize = 8;
    if (data == nullptr || size < kSignatureSize || png_sig_cmp(data, 0, kSignatureSize) != 0) {
        return std::nullopt;
    }
    std::size_t largestBlock = std::max(size, kMinLibraryBlock);
    png_structp png =
        png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning,
                                 &largestBlock, allocateWithinLimit, release);
    if (png == nullptr) {
        return std::nullopt;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    MemorySource source{data, size, 0};
    png_set_read_fn(png, &source, readFromMemory);
    Image image;
    std::vector<png_bytep> rows;
    const bool ok = readPng(png, info, source, image, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        return std::nullopt;
    }
    return image;
}

}  // namespace engine
