#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/scene.h"

namespace tinselfit {

/// Builds a fresh scene holding one new layer of a screen class.
using SceneFactory = std::unique_ptr<engine::Scene> (*)();

struct SceneClass {
    std::string_view name;
    SceneFactory factory;
};

/// Every screen class of the game, in the order of play: the splash screen first.
std::span<const SceneClass> sceneClasses();

/// The splash screen, which the game opens with.
std::unique_ptr<engine::Scene> makeFirstScene();

/// A fresh scene of the class named `className`, or nullptr (with one log line) when the game
/// has no screen of that name.
std::unique_ptr<engine::Scene> makeScene(std::string_view className);

}  // namespace tinselfit
