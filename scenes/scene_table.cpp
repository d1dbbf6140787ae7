/*
 * Maps screen class names to the functions that build their scenes, in one constant table. The
 * lookup by name and the opening scene both go through it, and a scene is built only when its
 * factory is called. A new screen can be found by name once it has an entry here.
 */
#include "scenes/scene_table.h"

#include <algorithm>
#include <iterator>

#include "dressup/dreesupview.h"
#include "engine/log.h"
#include "front/hello_world.h"
#include "front/splash_activity.h"
#include "workshop/chockdesignview.h"
#include "workshop/cutclothview.h"
#include "workshop/ironview.h"
#include "workshop/sprayview.h"
#include "workshop/tailorview.h"
#include "workshop/textureview.h"

namespace tinselfit {
namespace {

template <class Screen>
constexpr SceneClass entry() {
    return {Screen::kClassName, &Screen::scene};
}

// makeFirstScene() takes entry 0, so the splash screen has to stay first.
constexpr SceneClass kSceneClasses[] = {
    entry<SplashActivity>(), entry<HelloWorld>(),  entry<Tailorview>(),
    entry<Sprayview>(),      entry<Ironview>(),    entry<Chockdesignview>(),
    entry<Cutclothview>(),   entry<textureview>(), entry<Dreesupview>(),
};

}  // namespace

std::span<const SceneClass> sceneClasses() {
    return kSceneClasses;
}

std::unique_ptr<engine::Scene> makeFirstScene() {
    return kSceneClasses[0].factory();
}

std::unique_ptr<engine::Scene> makeScene(std::string_view className) {
    // std::find_if rather than std::ranges::find: emscripten's libc++ has no ranges algorithms.
    const auto found =
        std::find_if(std::begin(kSceneClasses), std::end(kSceneClasses),
                     [className](const SceneClass& scene) { return scene.name == className; });
    if (found == std::end(kSceneClasses)) {
        // A string_view need not end in a null character, so %.*s is given the length, as an int.
        engine::logf(engine::LogLevel::Warn, "Scene", "the game has no scene class %.*s",
                     static_cast<int>(className.size()), className.data());
        return nullptr;
    }
    return found->factory();
}

}  // namespace tinselfit
