/*
 * Parses a decimal integer by hand, clamping to int's range instead of overflowing and reporting
 * that it did so.
 */
#include <climits>
#include <cstdint>

#include "shell/view_scaling.h"

namespace tinselfit {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<HostInteger> parseHostInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || !isDigit(text[i])) {
        return std::nullopt;
    }
    // The magnitude of INT_MIN; anything above it is out of range for either sign.
    constexpr std::int64_t limit = static_cast<std::int64_t>(INT_MAX) + 1;
    std::int64_t magnitude = 0;
    bool beyondLimit = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Clamping at every digit keeps the next step small: at most 2147483648 * 10 + 9, which
        // fits 64 bits however long the text is.
        if (magnitude > limit) {
            magnitude = limit;
            beyondLimit = true;
        }
    }
    // "-2147483648" equals the limit exactly and comes out as INT_MIN, not clamped.
    if (negative) {
        return HostInteger{static_cast<int>(-magnitude), beyondLimit};
    }
    // "2147483648" reaches the limit without passing it, so beyondLimit is still false; this test
    // catches it and gives INT_MAX, clamped.
    if (magnitude > INT_MAX) {
        return HostInteger{INT_MAX, true};
    }
    return HostInteger{static_cast<int>(magnitude), false};
}

}  // namespace tinselfit
