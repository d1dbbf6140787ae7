/*
 * Writes a window session as a replayable script. Idle frames are only counted; the next command,
 * or finish, first writes them as waits, so finish must be called to keep the idle time at the
 * end.
 */
#include "script_recorder.h"

#include <algorithm>

#include "script_parser.h"
#include "script_writer.h"

namespace desktop {

ScriptRecorder::ScriptRecorder(std::ostream& out, SurfaceSize surface) : out_(out) {
    out_ << "# A session recorded in the tinselfit window.\n"
         << "# Replay: tinselfit --headless --script THIS_FILE --size " << surface.width << "x"
         << surface.height << "\n";
    out_.flush();
}

void ScriptRecorder::idleFrame() {
    ++idleFrames_;
}

void ScriptRecorder::record(const Command& command) {
    writePendingWait();
    out_ << formatCommand(command) << '\n';
    // Flushed after each command, so the stream does not hold back earlier lines while the session
    // goes on.
    out_.flush();
}

void ScriptRecorder::finish() {
    writePendingWait();
    out_.flush();
}

void ScriptRecorder::writePendingWait() {
    // A long idle spell is split into waits that the parser accepts.
    constexpr int kLongestWait = static_cast<int>(kMaxWaitSeconds) * kFramesPerSecond;
    while (idleFrames_ > 0) {
        // 40000 idle frames become waits of 36000 and 4000 frames.
        const int frames = std::min(idleFrames_, kLongestWait);
        out_ << formatCommand(command::Wait{static_cast<double>(frames) * kFrameSeconds}) << '\n';
        idleFrames_ -= frames;
    }
}

}  // namespace desktop
