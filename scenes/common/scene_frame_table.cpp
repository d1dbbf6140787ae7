/*
 * Finds a scene class's frame values by searching a small constant table from the top. The match
 * is returned by reference to a row that lives as long as the program, so callers may keep it. A
 * name that is not listed is logged as a warning and answered with one shared set of fallback
 * values, so the caller has values to work with either way.
 */
#include "common/scene_frame_table.h"

#include <array>

#include "engine/log.h"

namespace tinselfit {
namespace {

using enum HostCallsAtSetUp;
using enum BackKeyAction;

// clang-format off
constexpr std::array kRows{
//                   class              analytics screen               host calls           ad     home   back key  logs
    SceneFrameValues{"SplashActivity",  "",                            HideMoreButtonFirst, false, false, Host,     false},
    SceneFrameValues{"HelloWorld",      "Tinselfit_HelloWorld",        MainScreen,          false, false, Host,     true},
    SceneFrameValues{"Tailorview",      "Tinselfit_Tailorview",        NotMainScreen,       false, true,  MainMenu, true},
    SceneFrameValues{"Sprayview",       "Tinselfit_Sprayview",         NotMainScreen,       false, true,  MainMenu, true},
    SceneFrameValues{"Ironview",        "Tinselfit_Ironview",          NotMainScreen,       false, true,  MainMenu, true},
    SceneFrameValues{"Chockdesignview", "Tinselfit_Chockdesignview",   NotMainScreen,       false, true,  MainMenu, true},
    SceneFrameValues{"Cutclothview",    "Tinselfit_Cutclothview",      NotMainScreen,       false, true,  MainMenu, true},
    SceneFrameValues{"textureview",     "Tinselfit_textureview",       NotMainScreen,       false, true,  MainMenu, true},
    SceneFrameValues{"Dreesupview",     "Tinselfit_Dreesupview",       NotMainScreen,       true,  true,  MainMenu, true},
};
// clang-format on

}  // namespace

const SceneFrameValues& sceneFrameValues(std::string_view className) {
    for (const SceneFrameValues& row : kRows) {
        // The whole name must match, case included: "textureview" finds its row, "Textureview"
        // would get the fallback.
        if (row.className == className) {
            return row;
        }
    }
    // Static because a reference to it is returned. Apart from the two empty names it equals a
    // step's row such as "Tailorview".
    static constexpr SceneFrameValues kUnlisted{"", "", NotMainScreen, false, true, MainMenu, true};
    engine::logf(engine::LogLevel::Warn, "Scene", "%.*s has no frame values; using a step's",
                 static_cast<int>(className.size()), className.data());
    return kUnlisted;
}

}  // namespace tinselfit
