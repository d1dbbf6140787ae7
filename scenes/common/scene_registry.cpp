/*
 * Maps class names to factory functions: registerScene() fills the map, and makeScene() calls the
 * stored function anew for each request.
 */
#include "common/scene_registry.h"

#include <map>
#include <string>

#include "engine/log.h"

namespace tinselfit {
namespace {

// Built on first use, so scenes that register during static initialisation find the map ready
// whatever order their files run in. std::less<> lets find() take a string_view without building a
// string.
std::map<std::string, SceneFactory, std::less<>>& factories() {
    static std::map<std::string, SceneFactory, std::less<>> byName;
    return byName;
}

}  // namespace

bool registerScene(std::string_view className, SceneFactory factory) {
    factories()[std::string(className)] = factory;
    return true;
}

bool isSceneRegistered(std::string_view className) {
    return factories().find(className) != factories().end();
}

std::unique_ptr<engine::Scene> makeScene(std::string_view className) {
    const auto found = factories().find(className);
    if (found == factories().end()) {
        engine::logf(engine::LogLevel::Warn, "Scene", "no scene class %.*s is registered",
                     static_cast<int>(className.size()), className.data());
        return nullptr;
    }
    return found->second();
}

}  // namespace tinselfit
