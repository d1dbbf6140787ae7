/*
 * Turns PNG files and pack pictures into pixels, or reads just enough of a file to learn its size.
 * Reads by path first wait for a background write of that path to end; pack pictures come straight
 * from their source. Reading and decoding are separate steps, joined by ResourceBytes, so that a
 * returned closure can take the bytes to another thread.
 */
#include <cstring>

#include "engine/image.h"
#include "picture_reading.h"
#include "regular_file.h"

namespace engine {
namespace {

// The decoders refuse larger pictures; so does the header.
constexpr std::uint32_t kMaxSide = 8192;

ResourceBytes readPictureFile(const std::string& path, std::size_t most, ReadPart part) {
    // A picture the game is writing is read whole, once written.
    waitForPictureWrite(path);
    return readRegularFile(path, most, part);
}

}  // namespace

std::optional<PictureSize> pngHeaderSize(const std::vector<std::uint8_t>& start) {
    // The signature, then the IHDR chunk: its length, its type, the width and the height.
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The size test comes first: the reads below reach byte 23, the last of the 24 required.
    if (start.size() < kPngHeaderBytes || std::memcmp(start.data(), kSignature, 8) != 0 ||
        std::memcmp(start.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    // Each byte is widened before its shift, so a high top byte cannot overflow a signed int; 00
    // 00 02 80 gives 640.
    const auto bigEndian = [&](std::size_t at) {
        return std::uint32_t{start[at]} << 24 | std::uint32_t{start[at + 1]} << 16 |
               std::uint32_t{start[at + 2]} << 8 | std::uint32_t{start[at + 3]};
    };
    const std::uint32_t width = bigEndian(16);
    const std::uint32_t height = bigEndian(20);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        return std::nullopt;
    }
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

PictureBytesRead pictureBytesRead(const std::shared_ptr<const ResourceSource>& source,
                                  const std::string& name) {
    if (source->readsOnAnyThread()) {
        // The copied shared_ptr keeps the source alive until the read runs.
        return
            [source, name] { return source->read(name, kMostPictureFileBytes, ReadPart::Whole); };
    }
    // The read happens here, as the capture is initialised; calling the closure moves the bytes
    // out, so call it once.
    return [read = source->read(name, kMostPictureFileBytes, ReadPart::Whole)]() mutable {
        return std::move(read);
    };
}

PictureBytesRead pictureFileRead(const std::string& path) {
    return [path] { return readPictureFile(path, kMostPictureFileBytes, ReadPart::Whole); };
}

std::optional<Image> decodePictureBytes(const ResourceBytes& read) {
    if (!read.ok() || read.bytes.empty()) {
        return std::nullopt;
    }
    return decodePngMemory(read.bytes.data(), read.bytes.size());
}

std::optional<PictureSize> readPngSize(const std::string& path) {
    const ResourceBytes start = readPictureFile(path, kPngHeaderBytes, ReadPart::Start);
    return start.ok() ? pngHeaderSize(start.bytes) : std::nullopt;
}

std::optional<Image> decodePngFile(const std::string& path) {
    return decodePictureBytes(readPictureFile(path, kMostPictureFileBytes, ReadPart::Whole));
}

}  // namespace engine
