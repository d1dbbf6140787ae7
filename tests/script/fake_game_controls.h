/*
 * Stands in for the game when a script is played: each action is appended to `calls` as one line
 * of text, in order, so a test can compare a whole run with an expected list. Asking for the
 * surface size leaves no line. Tests set `surface` and `failingShots` before playing and read
 * `calls` afterwards.
 */
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "script/controls.h"

namespace script {

/// Keeps what a script did to the game as readable lines, e.g. "down 384,512" and "frame".
class FakeGameControls final : public GameControls {
  public:
    SurfaceSize surface;
    std::vector<std::string> calls;
    /// Shot names whose saving fails.
    std::vector<std::string> failingShots;

    SurfaceSize surfaceSize() const override { return surface; }
    void touchDown(ViewPoint at) override { calls.push_back("down " + text(at)); }
    void touchMove(ViewPoint at) override { calls.push_back("move " + text(at)); }
    void touchUp(ViewPoint at) override { calls.push_back("up " + text(at)); }
    void backKey() override { calls.push_back("back"); }
    void pause() override { calls.push_back("pause"); }
    void resume() override { calls.push_back("resume"); }
    void surfaceLost() override { calls.push_back("surface-lost"); }
    void hostCall(HostMethod method, const std::string& argument) override {
        calls.push_back(std::string("host ") + hostMethodName(method) + "(" + argument + ")");
    }
    void storeBool(const std::string& key, bool value) override {
        calls.push_back("store " + key + "=" + (value ? "true" : "false"));
    }
    void frame() override { calls.push_back("frame"); }
    // The attempt is recorded before the failure check, so a failing shot still appears in
    // `calls`. An empty result means it was saved.
    std::string shot(const std::string& name) override {
        calls.push_back("shot " + name);
        for (const std::string& failing : failingShots) {
            if (failing == name) {
                return "cannot write " + name + ".png";
            }
        }
        return {};
    }

  private:
    // %g drops trailing zeros, so 384.0f becomes "384" and 0.5f stays "0.5".
    static std::string text(ViewPoint at) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%g,%g", static_cast<double>(at.x),
                      static_cast<double>(at.y));
        return buffer;
    }
};

}  // namespace script
