/*
 * Turns text into one quoted, escaped line: quotes, backslashes and control bytes become escapes,
 * and everything else is copied as it is.
 */
#include "engine/quoted_text.h"

#include <cstdio>

namespace engine {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;

void appendEscaped(std::string& out, char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    // Where char is signed, bytes from 0x80 up would be negative and pass for control bytes;
    // unsigned, they keep UTF-8 text readable.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < kFirstPrintable || byte == kDelete) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", byte);
        out += hex;
        return;
    }
    out += c;
}

}  // namespace

std::string quotedForLog(std::string_view text, std::size_t maxBytes) {
    // The limit counts source bytes before escaping, so the result can be longer.
    const std::string_view shown = text.substr(0, maxBytes);
    std::string out;
    out.reserve(shown.size() + 2);
    out += '"';
    for (const char c : shown) {
        appendEscaped(out, c);
    }
    out += '"';
    return out;
}

}  // namespace engine
