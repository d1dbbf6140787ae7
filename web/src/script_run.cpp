#include "script_run.h"

#include <GLES2/gl2.h>
#include <emscripten.h>

#include "page_calls.h"
#include "web_session.h"

namespace web {
namespace {

// Steps run for about this long per animation frame: the page stays responsive and a run
// still goes several game frames a browser frame.
constexpr double kBudgetMilliseconds = 25.0;

// Waits until the GPU has drawn everything asked of it: reading a pixel cannot finish before.
void waitForGpu() {
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

}  // namespace

ScriptRun::ScriptRun(const script::Script& script, script::SurfaceSize surface, bool timeFrames)
    : fileName_(script.fileName), steps_(stepsOf(script, surface)), timeFrames_(timeFrames) {}

void ScriptRun::advance(WebSession& session) {
    if (finished_) {
        return;
    }
    const double start = emscripten_get_now();
    while (next_ < steps_.size() && !session.waitingForContext()) {
        const ScriptStep& step = steps_[next_++];
        const double before = emscripten_get_now();
        const std::string failure = step.run(session);
        if (!failure.empty()) {
            finish(fileName_ + ":" + std::to_string(step.line) + ": " + failure);
            return;
        }
        if (!step.shot.empty()) {
            shotFrames_ +=
                (shotFrames_.empty() ? "\"" : ",\"") + step.shot + "\":" + std::to_string(frames_);
        }
        if (step.isFrame) {
            ++frames_;
            if (timeFrames_) {
                waitForGpu();
                frameMilliseconds_.push_back(emscripten_get_now() - before);
            }
            // The browser clears the canvas after showing it, so the shots of this frame are
            // taken before the animation frame ends.
            if (emscripten_get_now() - start >= kBudgetMilliseconds &&
                (next_ == steps_.size() || steps_[next_].shot.empty())) {
                return;
            }
        }
        if (step.losesContext) {
            return;
        }
    }
    if (next_ == steps_.size()) {
        finish({});
    }
}

void ScriptRun::finish(const std::string& failure) {
    finished_ = true;
    if (timeFrames_) {
        const std::string shotFrames = "{" + shotFrames_ + "}";
        tinselfit_page_frame_times(frameMilliseconds_.data(),
                                   static_cast<int>(frameMilliseconds_.size()), shotFrames.c_str());
    }
    tinselfit_page_finished(failure.c_str());
}

}  // namespace web
