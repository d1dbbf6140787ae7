/*
 * Reads PNG files in two depths: readPngSize takes only the picture's size from the first 24
 * bytes, while decodePngFile loads the whole file and hands it to decodePngMemory. Both first call
 * waitForPictureWrite for the path, and both answer an unreadable or refused file with nullopt.
 */
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/image.h"

namespace engine {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 256u << 20;
// The decoders refuse larger pictures; so does the header.
constexpr std::uint32_t kMaxSide = 8192;

}  // namespace

std::optional<PictureSize> readPngSize(const std::string& path) {
    waitForPictureWrite(path);
    // The signature, then the IHDR chunk: its length, its type, the width and the height.
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature 8, chunk length 4, type 4, width 4, height 4: 24 bytes, so the type starts at 12,
    // the width at 16 and the height at 20.
    constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 4 + 4;
    std::uint8_t header[kHeaderBytes];
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header), kHeaderBytes) ||
        std::memcmp(header, kSignature, sizeof kSignature) != 0 ||
        std::memcmp(header + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    // PNG stores numbers high byte first: 00 00 01 00 gives 256 on any host.
    const auto bigEndian = [&](std::size_t at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]};
    };
    const std::uint32_t width = bigEndian(16);
    const std::uint32_t height = bigEndian(20);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        return std::nullopt;
    }
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Image> decodePngFile(const std::string& path) {
    waitForPictureWrite(path);
    std::error_code error;
    // The error_code overloads report a missing path as a result instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size > kMaxFileBytes) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return decodePngMemory(bytes.data(), bytes.size());
}

}  // namespace engine
