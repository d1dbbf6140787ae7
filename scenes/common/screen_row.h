#pragma once

#include <memory>
#include <string_view>

#include "engine/scene.h"

namespace tinselfit {

/// What a screen tells the host at set-up: after building itself, but for the splash screen.
enum class HostCallsAtSetUp {
    /// Hide the more-games button before building anything.
    HideMoreButtonFirst,
    /// The main screen is showing; show the more-games button.
    MainScreen,
    /// Not the main screen; hide the more-games button.
    NotMainScreen,
};

/// The values of the frame that differ from screen to screen.
struct SceneFrameValues {
    /// Reported through GoogleAnalytics::sendScreen at set-up; empty: none.
    std::string_view analyticsScreen;
    HostCallsAtSetUp hostCalls = HostCallsAtSetUp::NotMainScreen;
    /// Asks the host for a full-screen ad while the state is set up.
    bool fullScreenAd = false;
    bool levelHomeButton = false;
    /// Writes the window size at set-up and the touch log line when a touch begins and ends.
    bool logsTouches = true;
};

/// One screen of the game: its class's name, how its scene is built, the frame's values for it
/// and the screens it leads to. The game's screens are one constant list of these rows, in the
/// order of play (scene_table.cpp); a screen is always built from its row.
struct ScreenRow {
    std::string_view className;
    /// A fresh scene of the class, its layer set up with this row.
    std::unique_ptr<engine::Scene> (*make)(const ScreenRow& row);
    SceneFrameValues frame;
    /// What the screen's step arrow (the play button of the front screens) opens; null: none.
    const ScreenRow* next;
    /// What the back key and the level home button open; null: the back key goes to the host.
    const ScreenRow* home;
};

/// A fresh scene of `row`'s screen.
inline std::unique_ptr<engine::Scene> makeScreen(const ScreenRow& row) {
    return row.make(row);
}

}  // namespace tinselfit
