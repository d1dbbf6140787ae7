#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/scene_frame.h"
#include "screen_rows.h"
#include "shell/game_log.h"

namespace tinselfit::testing {

/// A class name as a template argument.
template <std::size_t N>
struct ClassName {
    constexpr ClassName(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view view() const { return {chars, N - 1}; }
    char chars[N];
};

/// A screen set up with the row of the class named `Name` (its frame values, its next screen
/// and its home) that builds only what the tests look at: one full-scale sprite at design
/// (384, 800). It logs "state" and "built" from its set-up hooks and keeps, for every touch
/// hook, the last touch point and whether it hit the sprite.
template <ClassName Name>
class SceneDouble final : public SceneFrame<SceneDouble<Name>> {
  public:
    /// A new scene of the double named `Name`; a test failure when the game has no such class.
    static std::unique_ptr<engine::Scene> scene() {
        const ScreenRow* row = findScreenRow(Name.view());
        EXPECT_NE(row, nullptr) << Name.view() << " has no row";
        return row != nullptr ? SceneFrame<SceneDouble>::scene(*row) : nullptr;
    }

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
