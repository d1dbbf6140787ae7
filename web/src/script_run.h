#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "script/script.h"
#include "script_steps.h"

namespace web {

class WebSession;

/// A script played across the browser's frames: each animation frame runs steps for a few
/// milliseconds, always ending after a game frame, and the page hears when the script ends.
class ScriptRun {
  public:
    /// `timeFrames`: each game frame waits for the GPU and its time is kept for the report.
    ScriptRun(const script::Script& script, script::SurfaceSize surface, bool timeFrames);

    /// Runs the next steps, unless the session waits for its context to come back.
    void advance(WebSession& session);
    bool finished() const { return finished_; }

  private:
    void finish(const std::string& failure);

    std::string fileName_;
    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    bool timeFrames_;
    std::vector<double> frameMilliseconds_;
    int frames_ = 0;
    /// "NAME":FRAMES for each shot, comma-separated.
    std::string shotFrames_;
    bool finished_ = false;
};

}  // namespace web
