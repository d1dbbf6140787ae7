#include "scenes/scene_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "dressup/dreesupview.h"
#include "engine/log.h"
#include "front/hello_world.h"
#include "front/splash_activity.h"
#include "screen_rows.h"
#include "workshop/chockdesignview.h"
#include "workshop/cutclothview.h"
#include "workshop/ironview.h"
#include "workshop/sprayview.h"
#include "workshop/tailorview.h"
#include "workshop/textureview.h"

namespace tinselfit {
namespace {

using enum HostCallsAtSetUp;

template <class Screen>
std::unique_ptr<engine::Scene> make(const ScreenRow& row) {
    return Screen::scene(row);
}

constexpr std::size_t kScreenCount = 9;

// The game's screens, one row each, in the order of play: a screen's step arrow (the play
// button of the front screens) opens the row after it; the last screen has none. The level
// home button and the back key of the steps lead to the main menu, row 1; the front screens'
// back key goes to the host.
// clang-format off
constexpr ScreenRow kScreens[kScreenCount] = {
//   class              built by                {analytics screen             host calls           ad     level  logs}   next           home
//                                                                                                        home   touches
    {"SplashActivity",  &make<SplashActivity>,  {"",                          HideMoreButtonFirst, false, false, false}, &kScreens[1], nullptr},
    {"HelloWorld",      &make<HelloWorld>,      {"Tinselfit_HelloWorld",      MainScreen,          false, false, true},  &kScreens[2], nullptr},
    {"Tailorview",      &make<Tailorview>,      {"Tinselfit_Tailorview",      NotMainScreen,       false, true,  true},  &kScreens[3], &kScreens[1]},
    {"Sprayview",       &make<Sprayview>,       {"Tinselfit_Sprayview",       NotMainScreen,       false, true,  true},  &kScreens[4], &kScreens[1]},
    {"Ironview",        &make<Ironview>,        {"Tinselfit_Ironview",        NotMainScreen,       false, true,  true},  &kScreens[5], &kScreens[1]},
    {"Chockdesignview", &make<Chockdesignview>, {"Tinselfit_Chockdesignview", NotMainScreen,       false, true,  true},  &kScreens[6], &kScreens[1]},
    {"Cutclothview",    &make<Cutclothview>,    {"Tinselfit_Cutclothview",    NotMainScreen,       false, true,  true},  &kScreens[7], &kScreens[1]},
    {"textureview",     &make<textureview>,     {"Tinselfit_textureview",     NotMainScreen,       false, true,  true},  &kScreens[8], &kScreens[1]},
    {"Dreesupview",     &make<Dreesupview>,     {"Tinselfit_Dreesupview",     NotMainScreen,       true,  true,  true},  nullptr,      &kScreens[1]},
};
// clang-format on

constexpr bool namesAreUnique() {
    for (std::size_t i = 0; i < kScreenCount; ++i) {
        for (std::size_t j = i + 1; j < kScreenCount; ++j) {
            if (kScreens[i].className == kScreens[j].className) {
                return false;
            }
        }
    }
    return true;
}

constexpr bool isRow(const ScreenRow* row) {
    return row != nullptr && row != std::end(kScreens);
}

constexpr bool everyLinkIsARow() {
    for (const ScreenRow& row : kScreens) {
        if ((row.next != nullptr && !isRow(row.next)) ||
            (row.home != nullptr && !isRow(row.home))) {
            return false;
        }
    }
    return true;
}

constexpr bool everyLevelHomeButtonHasAHome() {
    for (const ScreenRow& row : kScreens) {
        if (row.frame.levelHomeButton && row.home == nullptr) {
            return false;
        }
    }
    return true;
}

static_assert(namesAreUnique(), "two screens share a name");
static_assert(everyLinkIsARow(), "a screen leads to a row that is not in the list");
static_assert(everyLevelHomeButtonHasAHome(), "a screen with a level home button has no home");

template <std::size_t Row>
std::unique_ptr<engine::Scene> makeRow() {
    return makeScreen(kScreens[Row]);
}

template <std::size_t... Rows>
constexpr std::array<SceneClass, kScreenCount> sceneClassesOf(std::index_sequence<Rows...>) {
    return {{{kScreens[Rows].className, &makeRow<Rows>}...}};
}

// What the layers above see of the rows: each screen's name and a factory.
constexpr std::array<SceneClass, kScreenCount> kSceneClasses =
    sceneClassesOf(std::make_index_sequence<kScreenCount>{});

}  // namespace

std::span<const ScreenRow> screenRows() {
    return kScreens;
}

const ScreenRow* findScreenRow(std::string_view className) {
    // std::find_if rather than std::ranges::find: emscripten's libc++ has no ranges algorithms.
    const auto found =
        std::find_if(std::begin(kScreens), std::end(kScreens),
                     [className](const ScreenRow& row) { return row.className == className; });
    return found == std::end(kScreens) ? nullptr : found;
}

std::span<const SceneClass> sceneClasses() {
    return kSceneClasses;
}

std::unique_ptr<engine::Scene> makeFirstScene() {
    return makeScreen(kScreens[0]);
}

std::unique_ptr<engine::Scene> makeScene(std::string_view className) {
    const ScreenRow* row = findScreenRow(className);
    if (row == nullptr) {
        engine::logf(engine::LogLevel::Warn, "Scene", "the game has no scene class %.*s",
                     static_cast<int>(className.size()), className.data());
        return nullptr;
    }
    return makeScreen(*row);
}

}  // namespace tinselfit
