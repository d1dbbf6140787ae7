#pragma once

#include <string>

namespace desktop {

/// The folder the running executable is in.
std::string executableFolder();

/// The resource pack beside the executable: "resources" next to it, or next to its folder (the
/// build tree's bin/ and resources/). The first of them when neither exists.
std::string defaultResourcesFolder();

/// The user's data folder for the game: $XDG_DATA_HOME/tinselfit, else
/// ~/.local/share/tinselfit, else "tinselfit-data" in the current folder.
std::string defaultDataFolder();

}  // namespace desktop
