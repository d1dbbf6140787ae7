#pragma once

#include <memory>
#include <string_view>

#include "engine/scene.h"

namespace tinselfit {

using SceneFactory = std::unique_ptr<engine::Scene> (*)();

/// Makes `factory` the way to build the scene class `className`, replacing an earlier one.
/// Returns true, so that a scene's file can register itself with TINSELFIT_REGISTER_SCENE.
bool registerScene(std::string_view className, SceneFactory factory);
bool isSceneRegistered(std::string_view className);
/// A fresh scene of the class, or nullptr (with one log line) when no factory is registered.
std::unique_ptr<engine::Scene> makeScene(std::string_view className);

}  // namespace tinselfit

#define TINSELFIT_SCENE_JOIN_(a, b) a##b
#define TINSELFIT_SCENE_JOIN(a, b) TINSELFIT_SCENE_JOIN_(a, b)

/// Registers a scene class under its kClassName, at start-up. Place it, without a semicolon,
/// in the class's own .cpp file.
#define TINSELFIT_REGISTER_SCENE(Class)                                           \
    namespace {                                                                   \
    [[maybe_unused]] const bool TINSELFIT_SCENE_JOIN(sceneRegistered, __LINE__) = \
        ::tinselfit::registerScene(Class::kClassName, &Class::scene);             \
    }
