#pragma once

#include <functional>
#include <string>
#include <vector>

#include "script/controls.h"
#include "script/script.h"

namespace web {

/// One thing a script does to the game: a delivery (touch, key, lifecycle, host or store
/// call), a frame, or a shot. The page runs a script a few steps at a time, between the
/// browser's frames, in exactly the order and with the frames the headless runner plays it.
struct ScriptStep {
    /// The script's line, for messages.
    int line = 0;
    /// True for the steps that advance the game by one frame.
    bool isFrame = false;
    /// The shot's name for the steps that save one; they read the frame drawn last.
    std::string shot;
    /// True for the step that loses the graphics context: the page waits for it to come back
    /// before the next step.
    bool losesContext = false;
    /// Does the step; returns why it failed, or an empty string.
    std::function<std::string(script::GameControls&)> run;
};

/// Every step of the script, for a surface of `surface` pixels.
std::vector<ScriptStep> stepsOf(const script::Script& script, script::SurfaceSize surface);

}  // namespace web
