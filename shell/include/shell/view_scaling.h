#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tinselfit {

struct HostInteger {
    int value = 0;
    /// The text's number lay beyond int's range; value is the nearest end of it.
    bool clamped = false;
};

/// The host's text read as a decimal integer: leading whitespace skipped, an optional sign,
/// digits up to the first non-digit. Nothing when the text holds no number.
std::optional<HostInteger> parseHostInteger(std::string_view text);

/// The vertical scale of the running scene for `scalePixels` (percentage minus 1): with the
/// bar at the bottom pixels / 100 + 0.01, at the top |-(pixels / 100) - 0.01|; the division in
/// single precision, the addition in double, the result rounded to single.
float viewScaleFor(float scalePixels, bool barAtBottom);

/// The host's view-scale callback: sets `ScalePixels` from the text's number and scales the
/// running scene (demoClass::ScaleMyView_Global). A text without a number, or with one below 1
/// or above 100, changes nothing but one warning.
void scaleViewFromHost(const std::string& text);

}  // namespace tinselfit
