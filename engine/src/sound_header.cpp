#include "sound_header.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "regular_file.h"

namespace engine {
namespace {

constexpr std::size_t kHeaderBytes = 12;
using Header = std::array<std::uint8_t, kHeaderBytes>;

bool startsWith(const Header& header, std::size_t at, const char* text) {
    return std::memcmp(header.data() + at, text, std::strlen(text)) == 0;
}

/// An MPEG audio frame header: 11 sync bits, then a version, layer, bit rate and sample rate
/// none of which is a reserved or invalid value.
bool isMpegFrame(const Header& header) {
    const bool sync = header[0] == 0xFF && (header[1] & 0xE0) == 0xE0;
    const int version = (header[1] >> 3) & 0x3;
    const int layer = (header[1] >> 1) & 0x3;
    const int bitRate = header[2] >> 4;
    const int sampleRate = (header[2] >> 2) & 0x3;
    return sync && version != 1 && layer != 0 && bitRate != 0xF && sampleRate != 0x3;
}

}  // namespace

bool beginsAsPlayableSound(const std::string& path) {
    const ResourceBytes start = readRegularFile(path, kHeaderBytes, ReadPart::Start);
    if (!start.ok() || start.bytes.size() < kHeaderBytes) {
        return false;
    }
    Header header{};
    std::memcpy(header.data(), start.bytes.data(), header.size());
    return startsWith(header, 0, "ID3") || isMpegFrame(header) || startsWith(header, 0, "OggS") ||
           (startsWith(header, 0, "RIFF") && startsWith(header, 8, "WAVE"));
}

}  // namespace engine
