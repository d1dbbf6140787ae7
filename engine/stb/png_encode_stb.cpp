/*
 * Writes an RGBA image as PNG bytes through stb_image_write, whose output goes to a callback that
 * appends it to the result vector. An empty result means nothing was encoded.
 */
#include <stb_image_write.h>

#include "engine/image.h"

namespace engine {
namespace {

void appendToVector(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// stb's own deflate: a low level keeps the share picture quick to write in a page.
constexpr int kCompressionLevel = 2;

}  // namespace

std::vector<std::uint8_t> encodePng(const Image& image, unsigned) {
    return encodePng(image);
}

std::vector<std::uint8_t> encodePng(const Image& image) {
    std::vector<std::uint8_t> out;
    // stb reads height rows of width * 4 bytes, so the buffer must match: a 2 by 3 picture needs
    // exactly 24 bytes.
    if (image.empty() ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return out;
    }
    stbi_write_png_compression_level = kCompressionLevel;
    if (stbi_write_png_to_func(appendToVector, &out, image.width, image.height, 4,
                               image.rgba.data(), image.width * 4) == 0) {
        out.clear();
    }
    return out;
}

}  // namespace engine
