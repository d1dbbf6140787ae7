/*
 * Turns a parsed script into a flat list of steps that can be run later, one at a time. stepsOf
 * plays each line into a recorder that offers the same controls as a game; every call becomes a
 * closure that receives the real game when run. A line whose command calls touchDown, frame and
 * touchUp thus gives three steps with the same line number.
 */
#include "script_steps.h"

#include "script/player.h"

namespace web {
namespace {

// Plays a command as the headless runner does, keeping each call it makes as a step instead
// of making it.
class StepRecorder final : public script::GameControls {
  public:
    StepRecorder(std::vector<ScriptStep>& steps, script::SurfaceSize surface)
        : steps_(steps), surface_(surface) {}

    void setLine(int line) { line_ = line; }

    script::SurfaceSize surfaceSize() const override { return surface_; }
    void touchDown(script::ViewPoint at) override {
        add([at](script::GameControls& game) { game.touchDown(at); });
    }
    void touchMove(script::ViewPoint at) override {
        add([at](script::GameControls& game) { game.touchMove(at); });
    }
    void touchUp(script::ViewPoint at) override {
        add([at](script::GameControls& game) { game.touchUp(at); });
    }
    void backKey() override {
        add([](script::GameControls& game) { game.backKey(); });
    }
    void pause() override {
        add([](script::GameControls& game) { game.pause(); });
    }
    void resume() override {
        add([](script::GameControls& game) { game.resume(); });
    }
    void surfaceLost() override {
        add([](script::GameControls& game) { game.surfaceLost(); });
        // add has just appended this call's step, so back() is that step; ScriptRun::advance
        // returns after running it.
        steps_.back().losesContext = true;
    }
    void hostCall(script::HostMethod method, const std::string& text) override {
        add([method, text](script::GameControls& game) { game.hostCall(method, text); });
    }
    void storeBool(const std::string& key, bool value) override {
        add([key, value](script::GameControls& game) { game.storeBool(key, value); });
    }
    void frame() override {
        add([](script::GameControls& game) { game.frame(); });
        steps_.back().isFrame = true;
    }
    std::string shot(const std::string& name) override {
        steps_.push_back({line_, false, name, false,
                          [name](script::GameControls& game) { return game.shot(name); }});
        // Nothing is drawn while recording, so this reports success; a real failure comes from the
        // step's own run.
        return {};
    }

  private:
    template <typename Call>
    void add(Call call) {
        // The call holds its arguments by value, since it runs after the recording. These controls
        // return nothing, so the step reports success.
        steps_.push_back({line_, false, {}, false, [call](script::GameControls& game) {
                              call(game);
                              return std::string();
                          }});
    }

    std::vector<ScriptStep>& steps_;
    script::SurfaceSize surface_;
    int line_ = 0;
};

}  // namespace

std::vector<ScriptStep> stepsOf(const script::Script& script, script::SurfaceSize surface) {
    std::vector<ScriptStep> steps;
    StepRecorder recorder(steps, surface);
    for (const script::ScriptLine& line : script.lines) {
        // Set first, or the steps would carry the previous line's number into failure messages.
        recorder.setLine(line.line);
        script::playCommand(line.command, recorder);
    }
    return steps;
}

}  // namespace web
