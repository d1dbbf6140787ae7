#pragma once

#include <ostream>

#include "script/script.h"
#include "script/view_mapping.h"

namespace desktop {

/// Writes a live session as a script whose replay delivers the same commands on the same frames.
/// Each line is flushed as it is written, so a session that ends abruptly keeps what it did.
class ScriptRecorder {
  public:
    /// `out` must outlive the recorder. The header names `surface`, the size to replay at for
    /// the same pictures (the game's state does not depend on it).
    ScriptRecorder(std::ostream& out, script::SurfaceSize surface);

    /// A frame ran with no command before it.
    void idleFrame();
    /// `command` was delivered; the frames it runs itself (see playCommand) are not counted.
    void record(const script::Command& command);
    /// Writes the frames since the last command as a final wait.
    void finish();

  private:
    void writePendingWait();

    std::ostream& out_;
    int idleFrames_ = 0;
};

}  // namespace desktop
