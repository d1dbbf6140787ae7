#pragma once

#include <string>

namespace desktop {

/// The executable's exit statuses.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitMalformedScript = 2;

/// How a run ended: its exit status and, unless it succeeded, the one line saying why.
struct RunOutcome {
    int status = kExitDone;
    std::string why;

    static RunOutcome done() { return {}; }
    static RunOutcome failure(std::string why) { return {kExitFailure, std::move(why)}; }
};

}  // namespace desktop
