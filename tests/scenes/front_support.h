#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/desktop_host.h"
#include "engine/geometry.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/message_box.h"
#include "engine/recording_audio.h"
#include "engine/recording_renderer.h"
#include "engine/sprite.h"

namespace engine {
class Director;
class ParticleSystem;
class Node;
class Renderer;
class Scene;
}  // namespace engine

namespace tinselfit::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

/// The game launched through its entry points on the recording renderer and recording audio,
/// with the desktop host, the real resource pack and a temporary writable folder; the splash
/// screen shows. Touches are given as design points and delivered in view coordinates.
class FrontScreenTest : public ::testing::Test {
protected:
    FrontScreenTest() : FrontScreenTest(nullptr) {}
    /// Draws with `renderer` instead of the recording one (not owned; it must outlive the test).
    explicit FrontScreenTest(engine::Renderer* renderer);
    ~FrontScreenTest() override;

    /// Runs frames of 1/60 s: `frames` of them, or enough for `seconds`.
    void frames(int count = 1);
    void seconds(float duration);

    void down(engine::Vec2 point);
    void move(engine::Vec2 point);
    void up(engine::Vec2 point);
    /// Down and up at once, between two frames.
    void tap(engine::Vec2 point);
    void back();

    /// Replaces the running scene with a new main menu and runs one frame.
    void openMainMenu();
    /// Registers an empty scene named "Tailorview" unless the cloth selection is registered.
    static void standInForClothSelection();

    engine::Director& director() const;
    /// The running scene's class name; "" when none.
    std::string runningScene() const;
    /// The first sprite / menu item of the running scene, in drawing order, that shows
    /// `picture`; nullptr when there is none.
    engine::Sprite* sprite(std::string_view picture) const;
    engine::MenuItemImage* button(std::string_view picture) const;
    /// The first particle system of the running scene; nullptr when there is none.
    engine::ParticleSystem* particles() const;
    /// Where a node's anchor point sits, in drawing coordinates.
    static engine::Vec2 drawnAt(const engine::Node& node);

    /// The game's own log lines ("I/tinselfit: ..." without the prefix), oldest first.
    std::vector<std::string> gameLines() const;
    /// Every log line as "L/TAG: message".
    std::vector<std::string> logLines() const { return log.lines(); }
    /// The host calls since the last clear, as "CLASS.METHOD(ARGS)".
    const std::vector<std::string>& hostCalls() const { return host.calls(); }
    const std::vector<std::string>& audioCommands() const { return audio.commands(); }
    /// Forgets the host calls, audio commands and log lines so far.
    void clearRecords();

    std::filesystem::path writableFile(const std::string& name) const {
        return writable / name;
    }

    engine::CapturingLogSink log;
    engine::RecordingRenderer recordingRenderer;
    engine::RecordingAudioBackend audio;
    engine::RecordingMessageBox messageBox;
    DesktopHost host;
    std::filesystem::path writable;

private:
    engine::ScopedLogSink logScope_;
};

/// Where the main menu's controls are drawn, in design points.
inline constexpr engine::Vec2 kMenuPlayButton{128.0f, 425.0f};
inline constexpr engine::Vec2 kMenuLight{125.0f, 426.0f};
/// The settings button, with the closed panel's sound and share buttons behind it.
inline constexpr engine::Vec2 kPanelStack{60.0f, 870.0f};

/// A fresh main menu, after its first frame, with the records cleared.
class MainMenuTest : public FrontScreenTest {
protected:
    MainMenuTest() { standInForClothSelection(); }
    void SetUp() override;

    /// Taps the settings button and waits until the sound and share buttons work.
    void openPanel();
    engine::MenuItemImage* settingsButton() const { return button("setting-button.png"); }
    /// Shows "sound-on button.png" or "sound-off-button.png".
    engine::MenuItemImage* soundButton() const;
    engine::MenuItemImage* shareButton() const { return button("share_button.png"); }
    /// The light shows "red-button.png" or "green-button.png".
    engine::Sprite* light() const;
    engine::Sprite* playButton() const { return sprite("play-button.png"); }
};

}  // namespace tinselfit::testing
