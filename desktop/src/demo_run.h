#pragma once

#include "desktop/desktop_session.h"
#include "desktop/run_outcome.h"
#include "options.h"

namespace desktop {

/// The contact sheet's file name in the shots folder.
inline constexpr const char* kContactSheetName = "contact-sheet.png";

/// Plays the built-in demo without a window: a shot of every screen in the shots folder
/// (DATA/demo unless given), one contact sheet of them all, the log in the same folder unless
/// --log says otherwise. Prints where they are.
RunOutcome runDemo(const Options& options, RunFolders folders);

}  // namespace desktop
