#pragma once

#include <string>

namespace desktop {

/// The executable's exit statuses.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailure = 1;
/// A command line that cannot be honoured, or a malformed script: nothing was played.
inline constexpr int kExitRefused = 2;

/// How a run ended: its exit status and, unless it succeeded, the one line saying why.
struct RunOutcome {
    int status = kExitDone;
    std::string why;
    /// `why` already starts with the place it is about (FILE:LINE: of a script).
    bool located = false;

    static RunOutcome done() { return {}; }
    static RunOutcome failure(std::string why) { return {kExitFailure, std::move(why)}; }
    static RunOutcome refused(std::string why) { return {kExitRefused, std::move(why)}; }
    static RunOutcome malformedScript(std::string located) {
        return {kExitRefused, std::move(located), true};
    }
};

}  // namespace desktop
