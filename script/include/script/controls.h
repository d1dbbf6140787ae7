#pragma once

#include <string>

#include "script/script.h"
#include "script/view_mapping.h"

namespace script {

/// What a script or a live session does to the game: the host's side of the entry points.
class GameControls {
  public:
    virtual ~GameControls() = default;

    virtual SurfaceSize surfaceSize() const = 0;
    /// One finger, in view coordinates.
    virtual void touchDown(ViewPoint at) = 0;
    virtual void touchMove(ViewPoint at) = 0;
    virtual void touchUp(ViewPoint at) = 0;
    virtual void backKey() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    /// Loses the graphics context, makes a new one and calls nativeInit again.
    virtual void surfaceLost() = 0;
    virtual void hostCall(HostMethod method, const std::string& text) = 0;
    /// Writes the shared store as the host would.
    virtual void storeBool(const std::string& key, bool value) = 0;
    /// Advances the game by one 1/60 s frame and draws it.
    virtual void frame() = 0;
    /// Saves what the screen shows as NAME.png; an empty string, or why it could not.
    virtual std::string shot(const std::string& name) = 0;
};

}  // namespace script
