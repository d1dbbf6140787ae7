#pragma once

namespace tinselfit {

/// The tag of the game's own log lines.
inline constexpr const char* kGameLogTag = "tinselfit";

/// A printf-style line of the game at info level, tagged kGameLogTag.
void gameLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace tinselfit
