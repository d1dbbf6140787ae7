#pragma once

#include <SDL.h>

#include <deque>
#include <optional>

#include "script/script.h"
#include "script/view_mapping.h"

namespace desktop {

/// Turns the window's events into the commands a script would give: the left mouse button is
/// one finger (press, drag, release), Escape and Backspace are the back key, minimising the
/// window or losing focus pauses and coming back resumes. Points are in design space, at the
/// precision a recording keeps, so that a live session and its replay see the same numbers.
class WindowInput {
  public:
    /// `window` is the window's size in the units of its mouse events.
    void handle(const SDL_Event& event, script::SurfaceSize window);

    /// The oldest command not yet delivered. Moves that follow each other are merged into the
    /// last one.
    std::optional<script::Command> next();
    bool hasPending() const { return !pending_.empty(); }

    bool quitRequested() const { return quit_; }
    /// True once after F12 was pressed.
    bool takeScreenshotRequest();
    /// True once after the window's size changed.
    bool takeResize();

  private:
    void push(script::Command command);
    void pause();
    void resume();
    script::DesignPoint designPoint(int x, int y, script::SurfaceSize window) const;
    void handleWindowEvent(const SDL_WindowEvent& event);

    std::deque<script::Command> pending_;
    bool fingerDown_ = false;
    script::DesignPoint lastPoint_;
    bool paused_ = false;
    bool quit_ = false;
    bool screenshot_ = false;
    bool resized_ = false;
    bool overflowReported_ = false;
};

}  // namespace desktop
