#include "shell/view_scaling.h"

#include <cstddef>
#include <cstdint>

#include "engine/log.h"
#include "engine/quoted_text.h"
#include "shell/demo_class.h"
#include "shell/game_log.h"
#include "shell/globals.h"

namespace tinselfit {
namespace {

/// The host's percentage of the screen height: 1 to 100 leave the game room on the screen.
constexpr int kWholeScreenPercent = 100;
/// The text shown in log lines about an odd host text is cut to this many bytes.
constexpr std::size_t kLoggedTextBytes = 64;

}  // namespace

float viewScaleFor(float scalePixels, bool barAtBottom) {
    const float fraction = scalePixels / 100.0f;
    if (barAtBottom) {
        return static_cast<float>(static_cast<double>(fraction) + 0.01);
    }
    const float scale = static_cast<float>(-static_cast<double>(fraction) - 0.01);
    return scale < 0.0f ? -scale : scale;
}

void scaleViewFromHost(const std::string& text) {
    const std::optional<HostInteger> number = parseHostInteger(text);
    if (!number) {
        engine::logf(engine::LogLevel::Warn, kGameLogTag,
                     "ScaleMyView: %s holds no number; the view keeps its scale",
                     engine::quotedForLog(text, kLoggedTextBytes).c_str());
        return;
    }
    if (number->value < 1) {
        // Zero would squeeze the game to nothing; a negative share would turn it upside down.
        engine::logf(engine::LogLevel::Warn, kGameLogTag,
                     "ScaleMyView: %s leaves the game no room; the view keeps its scale",
                     engine::quotedForLog(text, kLoggedTextBytes).c_str());
        return;
    }
    if (number->value > kWholeScreenPercent) {
        // The game would grow past the screen's edge and lose its top or bottom.
        engine::logf(engine::LogLevel::Warn, kGameLogTag,
                     "ScaleMyView: %s is more than the whole screen; the view keeps its scale",
                     engine::quotedForLog(text, kLoggedTextBytes).c_str());
        return;
    }
    ScalePixels = static_cast<float>(static_cast<std::int64_t>(number->value) - 1);
    demoClass::ScaleMyView_Global();
    gameLog("%d View Scale", number->value);
}

}  // namespace tinselfit
