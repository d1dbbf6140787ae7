#pragma once

#include <string>

#include "script/controls.h"
#include "script/script.h"

namespace script {

/// Does one command: input, key, lifecycle and host commands are delivered at the start of a
/// frame and one frame runs after each (a tap is down, frame, up, frame); a wait runs its frames;
/// a shot runs none. Returns why it failed, or an empty string.
std::string playCommand(const Command& command, GameControls& controls);

/// Plays every line in order. Returns an empty string when the script ran to its end, otherwise
/// one line "FILE:LINE: why".
std::string playScript(const Script& script, GameControls& controls);

}  // namespace script
