#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// An outside text for a log line: its first maxBytes bytes in double quotes, with quotes,
/// backslashes and control characters escaped (\n, \r, \t, \xNN), so that it stays on the
/// line it is written in and cannot pass for a line of its own.
std::string quotedForLog(std::string_view text, std::size_t maxBytes);

/// File names from outside (a particle description's picture) are cut at this many bytes in
/// log lines: more than any path the game itself uses.
inline constexpr std::size_t kLoggedNameBytes = 1024;

}  // namespace engine
