#pragma once

#include <string>
#include <vector>

#include "desktop/desktop_session.h"
#include "desktop/run_outcome.h"
#include "script/script.h"
#include "script/view_mapping.h"

namespace desktop {

struct HeadlessRun {
    RunOutcome outcome;
    /// The shots the script saved, in order.
    std::vector<std::string> shotNames;
};

/// Plays `script` on an EGL context without a display, the surface `surface` pixels, in fixed
/// 1/60 s steps, with the recording audio backend logging every command. Reads no clock.
HeadlessRun playHeadless(const script::Script& script, script::SurfaceSize surface,
                         const RunFolders& folders);

/// The failure of a run whose resource pack is missing; nothing when it is there.
std::string missingResourcePack(const std::string& folder);

}  // namespace desktop
