#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/scene_frame.h"
#include "shell/game_log.h"

namespace tinselfit::testing {

/// A class name as a template argument.
template <std::size_t N>
struct ClassName {
    constexpr ClassName(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view view() const { return {chars, N - 1}; }
    char chars[N];
};

/// A screen that claims the class name `Name`, so that it gets that class's frame values, and
/// builds only what the tests look at: one full-scale sprite at design (384, 800). It logs
/// "state" and "built" from its set-up hooks and keeps, for every touch hook, the last touch
/// point and whether it hit the sprite.
template <ClassName Name>
class SceneDouble final : public SceneFrame<SceneDouble<Name>> {
  public:
    static constexpr std::string_view kClassName = Name.view();

    struct Seen {
        engine::Vec2 point;
        bool hit;
    };

    engine::Sprite* target = nullptr;
    std::vector<Seen> seen;

  private:
    void resetState() override { gameLog("state"); }
    void build() override {
        target = this->addFullScaleSprite("target.png", 384.0f, 800.0f, 5);
        gameLog("built");
    }
    void touchBegan() override { see(); }
    void touchMoved() override { see(); }
    void touchEnded() override { see(); }
    void see() { seen.push_back({this->lastTouchPoint, this->touchHits(*target)}); }
};

/// The layer of the running scene, as the double it is.
template <class Layer>
Layer& layerOf(engine::Scene& scene) {
    return static_cast<Layer&>(*scene.children().front());
}

}  // namespace tinselfit::testing
