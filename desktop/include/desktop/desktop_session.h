#pragma once

#include <memory>
#include <string>
#include <vector>

#include "desktop_host.h"
#include "engine/audio.h"
#include "engine/graphics_context.h"
#include "engine/resource_source.h"
#include "session/session.h"

namespace desktop {

/// The folders a run uses, resolved from the command line and the defaults.
struct RunFolders {
    std::string resources;
    std::string data;
    std::string shots;
    /// Where a headless run writes each frame's milliseconds, one a line; empty: frames are
    /// not timed.
    std::string frameTimes;
    /// Where the resources come from instead of the folder `resources` (a benchmark's pack
    /// read as a phone's host reads it); none: that folder.
    std::shared_ptr<const engine::ResourceSource> resourceSource = {};
};

/// The desktop's host and message box: made before the session and gone after it, since the
/// game may call them until it ends.
struct DesktopHostParts {
    tinselfit::DesktopHost host;
    tinselfit::DesktopMessageBox messageBox;
};

/// The game as the desktop plays it: the desktop host and message box, the given audio, shots
/// saved as files in the shots folder, frames timed when asked.
class DesktopSession final : private DesktopHostParts, public session::Session {
  public:
    /// `context` must be current; it and `audio` must outlive the session.
    DesktopSession(engine::GraphicsContext& context, engine::AudioBackend& audio,
                   RunFolders folders, ContextLoss loseContext = {});

    /// Hands the platform to the game and calls nativeInit.
    void start();
    /// From now on every frame waits until the GPU has drawn it and its time is kept.
    void timeFrames() { timingFrames_ = true; }
    const std::vector<double>& frameMilliseconds() const { return frameMilliseconds_; }
    /// The shots saved so far, in order.
    const std::vector<std::string>& shotNames() const { return shotNames_; }
    std::string shotPath(const std::string& name) const;

    void frame() override;
    std::string shot(const std::string& name) override;

  private:
    engine::AudioBackend& audio_;
    RunFolders folders_;
    std::vector<std::string> shotNames_;
    bool timingFrames_ = false;
    std::vector<double> frameMilliseconds_;
};

}  // namespace desktop
