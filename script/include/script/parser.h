#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script/script.h"

namespace script {

/// Where and why a script is malformed.
struct ScriptError {
    std::string file;
    int line = 0;
    std::string message;

    /// "FILE:LINE: message", the one line a malformed script is reported with.
    std::string text() const;
};

/// A script, or the first error in it.
struct ParsedScript {
    Script script;
    std::optional<ScriptError> error;
};

/// Longest wait and most moves of one drag that a script may ask for, so that a typo cannot make
/// a run that never ends.
inline constexpr double kMaxWaitSeconds = 600.0;
inline constexpr int kMaxDragMoves = 1000;
/// Every number of a script lies within plus or minus this.
inline constexpr double kLargestNumber = 1e9;

/// One command a line; `#` at the start of a line or after a blank begins a comment.
ParsedScript parseScript(std::string_view text, const std::string& fileName);

/// True for names that make a safe file name: letters, digits, '-', '_' and '.', not starting
/// with '.', at most 64 characters.
bool isValidShotName(std::string_view name);

}  // namespace script
