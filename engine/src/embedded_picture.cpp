/*
 * Turns base64 text into an image in layers: it decodes the text, inflates the bytes unless they
 * are already a PNG, then decodes the PNG. A layer that fails ends the work with nothing. The PNG
 * signature is checked before and after inflating, so other data does not reach the PNG decoder.
 */
#include "embedded_picture.h"

#include "inflate.h"

#include <array>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Both markers are negative, to stay apart from the digit values 0 to 63.
constexpr int kInvalid = -1;
constexpr int kSkip = -2;

constexpr std::array<int, 256> makeBase64Table() {
    std::array<int, 256> table{};
    for (int& value : table) {
        value = kInvalid;
    }
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    }
    for (const char c : {' ', '\t', '\n', '\r', '\f', '\v'}) {
        table[static_cast<unsigned char>(c)] = kSkip;
    }
    return table;
}

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
    static constexpr std::array<int, 256> kTable = makeBase64Table();
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t padding = 0;
    for (const char c : text) {
        if (c == '=') {
            ++padding;
            continue;
        }
        // The cast matters because a plain char may be signed and would then give a negative
        // index.
        const int value = kTable[static_cast<unsigned char>(c)];
        if (value == kSkip) {
            continue;
        }
        if (value == kInvalid || padding > 0) {
            return std::nullopt;
        }
        // For "TW", the values 19 and 22 make 1238 in 12 bits: the top 8 are 77, 'M', and the low
        // 4 wait for the next character. Bits already written shift out at the top.
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    // Fewer than 8 leftover bits are dropped and missing padding is accepted, but more than two
    // padding signs or an empty result is not.
    if (padding > 2 || out.empty()) {
        return std::nullopt;
    }
    return out;
}

bool isPng(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= sizeof kSignature &&
           std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

}  // namespace

std::optional<Image> decodeEmbeddedPicture(std::string_view base64) {
    const std::optional<std::vector<std::uint8_t>> bytes = decodeBase64(base64);
    if (!bytes) {
        return std::nullopt;
    }
    if (isPng(*bytes)) {
        return decodePngMemory(bytes->data(), bytes->size());
    }
    const std::optional<std::vector<std::uint8_t>> inflated = inflateAny(*bytes);
    if (!inflated || !isPng(*inflated)) {
        return std::nullopt;
    }
    return decodePngMemory(inflated->data(), inflated->size());
}

}  // namespace engine
