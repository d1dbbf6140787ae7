#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/entry_points.h"
#include "desktop_host.h"
#include "engine/engine.h"
#include "engine/geometry.h"
#include "engine/log.h"
#include "engine/message_box.h"
#include "engine/recording_audio.h"
#include "engine/recording_renderer.h"
#include "engine/scene.h"

namespace tinselfit::testing {

/// A whole game in the test process, as a host runs it: a recording renderer and audio backend,
/// the desktop host (recording every host call), a recording message box, empty resource and
/// writable folders of its own, and every log line captured. Pictures are missing, so each shows
/// as the 64 x 64 placeholder; the sounds "button.mp3" and "other button.mp3" exist (empty), so
/// playing them reaches the audio backend. The surface is 768 x 1024, so a design point's view
/// point is (x, 1024 - y).
class GameFixture : public ::testing::Test {
  protected:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    GameFixture();
    ~GameFixture() override;

    /// configurePlatform and the first nativeInit, at the given surface size.
    void launch(int width = 768, int height = 1024);
    /// The same, drawing with `drawing` and reading resources from `resourceFolders` in that
    /// order.
    void launch(engine::Renderer& drawing, const std::vector<std::string>& resourceFolders,
                int width = 768, int height = 1024);
    /// Advances the game by whole frames of 1/60 s.
    void frames(int count);
    /// Advances the game by the whole 1/60 s frames nearest to `duration`.
    void seconds(float duration);
    void touchBegan(float designX, float designY, int id = 0);
    void touchMoved(float designX, float designY, int id = 0);
    void touchEnded(float designX, float designY, int id = 0);
    /// A finger down and up at a design point.
    void tap(float designX, float designY);
    /// Replaces the running scene with `scene` and runs the frame that shows it.
    void show(std::unique_ptr<engine::Scene> scene);

    engine::Engine& game() const;
    engine::Scene& runningScene() const;
    /// The host calls since the last take, as "CLASS.METHOD(ARGS)".
    std::vector<std::string> takeHostCalls();
    /// The audio commands since the last take.
    std::vector<std::string> takeAudioCommands();
    /// Captured log lines ("L/TAG: message") with the given tag prefix "L/TAG: ", oldest first.
    std::vector<std::string> logLines(const std::string& levelAndTag) const;
    /// Every captured line since the last take.
    std::vector<std::string> takeLog();

    /// Handed to the game at launch as PlatformSetup::reproducible: a scripted run's host.
    bool reproducible = false;
    std::filesystem::path resourceFolder;
    std::filesystem::path writableFolder;
    engine::RecordingRenderer renderer;
    engine::RecordingAudioBackend audio;
    DesktopHost host;
    engine::RecordingMessageBox messageBox;
    engine::CapturingLogSink log;

  private:
    std::filesystem::path root_;
    engine::ScopedLogSink logScope_{log};
};

/// Equal up to a tenth of a design unit (positions computed through floats), or a millionth for
/// parking points far off screen.
::testing::AssertionResult samePoint(engine::Vec2 actual, engine::Vec2 expected);

}  // namespace tinselfit::testing
