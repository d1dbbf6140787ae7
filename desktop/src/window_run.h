#pragma once

#include <optional>

#include "desktop/desktop_session.h"
#include "desktop/run_outcome.h"
#include "options.h"

namespace desktop {

/// Plays the game in a resizable SDL2 window with GLES 2.0 and sound through SDL2_mixer, until
/// the window is closed. F12 saves screenshots in the shots folder (DATA/screenshots unless
/// given). Nothing when there is no display to show a window on.
std::optional<RunOutcome> runWindow(const Options& options, RunFolders folders);

}  // namespace desktop
