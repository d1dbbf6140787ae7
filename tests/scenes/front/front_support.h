#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/menu.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "game_fixture.h"

namespace tinselfit::testing {

/// The game with the real resource pack, launched through its entry points: the splash screen
/// shows after the first frame. Touches are given as design points.
class FrontScreenTest : public GameFixture {
  protected:
    FrontScreenTest();
    void SetUp() override { startGame(); }
    /// configurePlatform and the first nativeInit.
    virtual void startGame() { launch(); }

    void down(engine::Vec2 point) { touchBegan(point.x, point.y); }
    void move(engine::Vec2 point) { touchMoved(point.x, point.y); }
    void up(engine::Vec2 point) { touchEnded(point.x, point.y); }
    /// Down and up between two frames.
    void tap(engine::Vec2 point) { GameFixture::tap(point.x, point.y); }
    void back();

    /// Replaces the running scene with a new main menu and runs the frame that shows it.
    void openMainMenu();
    /// The running scene's class name.
    std::string sceneName() const { return runningScene().name(); }

    /// The first sprite / menu item of the running scene, in drawing order, that shows
    /// `picture`; nullptr when there is none.
    engine::Sprite* sprite(std::string_view picture) const;
    engine::MenuItemImage* button(std::string_view picture) const;
    /// The first particle system of the running scene; nullptr when there is none.
    engine::ParticleSystem* particles() const;
    /// Where a node's anchor point sits, in drawing coordinates.
    static engine::Vec2 drawnAt(const engine::Node& node);

    /// The game's own lines ("I/tinselfit: ..." without that prefix), oldest first.
    std::vector<std::string> gameLines() const;
    /// The host calls and audio commands since the records were last cleared.
    const std::vector<std::string>& hostCalls() const { return host.calls(); }
    const std::vector<std::string>& audioCommands() const { return audio.commands(); }
    /// Forgets the host calls, audio commands and log lines so far.
    void clearRecords();
};

/// Where the main menu's controls are drawn, in design points.
inline constexpr engine::Vec2 kMenuPlayButton{128.0f, 425.0f};
inline constexpr engine::Vec2 kMenuLight{125.0f, 426.0f};
/// The settings button, with the closed panel's sound and share buttons behind it.
inline constexpr engine::Vec2 kPanelStack{60.0f, 870.0f};

/// A fresh main menu after its first frame, with the records cleared.
class MainMenuTest : public FrontScreenTest {
  protected:
    void SetUp() override;

    /// Taps the settings button and waits until the sound and share buttons work.
    void openPanel();
    engine::MenuItemImage* settingsButton() const { return button("setting-button.png"); }
    /// Shows "sound-on button.png" or "sound-off-button.png".
    engine::MenuItemImage* soundButton() const;
    engine::MenuItemImage* shareButton() const { return button("share_button.png"); }
    /// Shows "red-button.png" or "green-button.png".
    engine::Sprite* light() const;
    engine::Sprite* playButton() const { return sprite("play-button.png"); }
};

}  // namespace tinselfit::testing
