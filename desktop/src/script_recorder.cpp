/*
 * Writes commands as script lines and turns the frames between them into waits. idleFrame only
 * counts; record and finish write that count out first, so each wait stands before the command it
 * delayed. Without a call to finish, the idle frames after the last command are lost.
 */
#include "script_recorder.h"

#include <algorithm>

#include "script/parser.h"
#include "script/writer.h"

namespace desktop {

ScriptRecorder::ScriptRecorder(std::ostream& out, script::SurfaceSize surface) : out_(out) {
    out_ << "# A session recorded in the tinselfit window.\n"
         << "# Replay: tinselfit --headless --script THIS_FILE --size " << surface.width << "x"
         << surface.height << "\n";
    out_.flush();
}

void ScriptRecorder::idleFrame() {
    ++idleFrames_;
}

void ScriptRecorder::record(const script::Command& command) {
    writePendingWait();
    out_ << script::formatCommand(command) << '\n';
    out_.flush();
}

void ScriptRecorder::finish() {
    writePendingWait();
    out_.flush();
}

void ScriptRecorder::writePendingWait() {
    // A long idle spell is split into waits that the parser accepts.
    constexpr int kLongestWait =
        static_cast<int>(script::kMaxWaitSeconds) * script::kFramesPerSecond;
    // With a limit of L frames, 2L + 5 idle frames become waits of L, L and 5; none write nothing.
    while (idleFrames_ > 0) {
        const int frames = std::min(idleFrames_, kLongestWait);
        out_ << script::formatCommand(
                    script::command::Wait{static_cast<double>(frames) * script::kFrameSeconds})
             << '\n';
        idleFrames_ -= frames;
    }
}

}  // namespace desktop
