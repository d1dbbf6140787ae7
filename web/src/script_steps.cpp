/*
 * Turns a parsed script into a flat list of steps by playing it against a recorder instead of a
 * game. For each line stepsOf sets the line number and lets playCommand call the StepRecorder,
 * which appends one step per delivery, frame or shot. The step's run repeats that call later on
 * whichever game it is given.
 */
#include "script_steps.h"

#include "script_player.h"

namespace web {
namespace {

// Plays a command as the headless runner does, keeping each call it makes as a step instead
// of making it.
class StepRecorder final : public desktop::GameControls {
  public:
    StepRecorder(std::vector<ScriptStep>& steps, desktop::SurfaceSize surface)
        : steps_(steps), surface_(surface) {}

    // Must come before the line's command is played, since each step copies the number when it is
    // added.
    void setLine(int line) { line_ = line; }

    // Commands see the size given to stepsOf, so a later resize does not change steps already
    // recorded.
    desktop::SurfaceSize surfaceSize() const override { return surface_; }
    void touchDown(desktop::ViewPoint at) override {
        // The point is captured by value because the step runs long after this call has returned.
        add([at](desktop::GameControls& game) { game.touchDown(at); });
    }
    void touchMove(desktop::ViewPoint at) override {
        add([at](desktop::GameControls& game) { game.touchMove(at); });
    }
    void touchUp(desktop::ViewPoint at) override {
        add([at](desktop::GameControls& game) { game.touchUp(at); });
    }
    void backKey() override {
        add([](desktop::GameControls& game) { game.backKey(); });
    }
    void pause() override {
        add([](desktop::GameControls& game) { game.pause(); });
    }
    void resume() override {
        add([](desktop::GameControls& game) { game.resume(); });
    }
    void surfaceLost() override {
        add([](desktop::GameControls& game) { game.surfaceLost(); });
        // add has just appended the step, so back() is the one to mark.
        steps_.back().losesContext = true;
    }
    void hostCall(desktop::HostMethod method, const std::string& text) override {
        add([method, text](desktop::GameControls& game) { game.hostCall(method, text); });
    }
    void storeBool(const std::string& key, bool value) override {
        add([key, value](desktop::GameControls& game) { game.storeBool(key, value); });
    }
    void frame() override {
        add([](desktop::GameControls& game) { game.frame(); });
        steps_.back().isFrame = true;
    }
    std::string shot(const std::string& name) override {
        // Skips add because a shot can fail: its run passes on the game's own answer. While
        // recording, the empty result below only lets the command go on.
        steps_.push_back({line_, false, name, false,
                          [name](desktop::GameControls& game) { return game.shot(name); }});
        return {};
    }

  private:
    template <typename Call>
    void add(Call call) {
        // Wraps a call without a result so that its step reports success.
        steps_.push_back({line_, false, {}, false, [call](desktop::GameControls& game) {
                              call(game);
                              return std::string();
                          }});
    }

    std::vector<ScriptStep>& steps_;
    desktop::SurfaceSize surface_;
    int line_ = 0;
};

}  // namespace

std::vector<ScriptStep> stepsOf(const desktop::Script& script, desktop::SurfaceSize surface) {
    std::vector<ScriptStep> steps;
    StepRecorder recorder(steps, surface);
    for (const desktop::ScriptLine& line : script.lines) {
        recorder.setLine(line.line);
        desktop::playCommand(line.command, recorder);
    }
    return steps;
}

}  // namespace web
