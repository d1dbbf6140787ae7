#pragma once

#include <string_view>

namespace tinselfit {

/// What a scene tells the host at set-up: after building itself, but for the splash screen.
enum class HostCallsAtSetUp {
    /// Hide the more-games button before building anything.
    HideMoreButtonFirst,
    /// The main screen is showing; show the more-games button.
    MainScreen,
    /// Not the main screen; hide the more-games button.
    NotMainScreen,
};

enum class BackKeyAction {
    /// The host decides (demoClass::getInstance).
    Host,
    /// A new main menu replaces the scene.
    MainMenu,
};

/// The values of the frame that differ from scene to scene.
struct SceneFrameValues {
    std::string_view className;
    /// Reported through GoogleAnalytics::sendScreen at set-up; empty: none.
    std::string_view analyticsScreen;
    HostCallsAtSetUp hostCalls = HostCallsAtSetUp::NotMainScreen;
    /// Asks the host for a full-screen ad while the state is set up.
    bool fullScreenAd = false;
    bool levelHomeButton = false;
    BackKeyAction backKey = BackKeyAction::MainMenu;
    /// Writes the window size at set-up and the touch log line when a touch begins and ends.
    bool logsTouches = true;
};

/// The row of the scene class `className`. A class without a row gets a workshop step's values
/// without an analytics screen, and one log line.
const SceneFrameValues& sceneFrameValues(std::string_view className);

}  // namespace tinselfit
