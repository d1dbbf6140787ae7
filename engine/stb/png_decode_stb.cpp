#include <stb_image.h>

#include <climits>
#include <cstring>
#include <memory>

#include "engine/image.h"

namespace engine {
namespace {

// Deflate cannot compress better than about 1032 to 1; a header that claims more pixels than
// its data could hold is refused before any allocation.
constexpr std::size_t kMaxInflateRatio = 1100;

bool isPng(const std::uint8_t* data, std::size_t size) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

struct FreeStbPixels {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

std::optional<Image> decodePngMemory(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || !isPng(data, size) || size > static_cast<std::size_t>(INT_MAX)) {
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
    if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 >
        size * kMaxInflateRatio) {
        return std::nullopt;
    }
    const std::unique_ptr<stbi_uc, FreeStbPixels> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4));
    if (!pixels) {
        return std::nullopt;
    }
    Image image(width, height);
    std::memcpy(image.rgba.data(), pixels.get(), image.rgba.size());
    return image;
}

}  // namespace engine
