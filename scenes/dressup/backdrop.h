#pragma once

#include <array>
#include <functional>

#include "dressup/dressup_backgrounds.h"
#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

namespace tinselfit {

/// The dress-up scene's backdrop and its decorations: built first, at z 0, and changed by the
/// background button one row of kBackgrounds at a time. The actions it starts are never stopped;
/// another background only parks or hides a decoration.
class Backdrop {
  public:
    Backdrop() = default;

    /// Adds the backdrop (background 1's picture, no decorations in view, no snow) and every
    /// decoration to `layer`, and starts their set-up actions. Snow falls from the window's
    /// top-right corner. `crossingEnded` runs at the end of
    /// each crossing of the crossing sprite. The layer owns what is added.
    void build(engine::Layer& layer, engine::Size windowSize, float xScale, float yScale,
               std::function<void()> crossingEnded);

    /// Shows `row`: its picture, its snow (at most one snow exists), its decorations with their
    /// actions; the decorations it does not show are parked or hidden.
    void show(const BackgroundRow& row);
    /// Puts the crossing sprite back at its start, for its next crossing.
    void restartCrossing();

  private:
    engine::Vec2 designPoint(engine::Vec2 point) const {
        return {point.x * xScale_, point.y * yScale_};
    }
    engine::Sprite& decoration(Decoration which) const {
        return *decorations_[static_cast<std::size_t>(which)];
    }
    void bringIn(const DecorationRow& row, const ShownDecoration& shown);
    void putAway(const DecorationRow& row);
    void replaceSnow(bool snows);

    engine::Layer* layer_ = nullptr;
    engine::Size windowSize_;
    float xScale_ = 1.0f;
    float yScale_ = 1.0f;
    engine::Sprite* backdrop_ = nullptr;
    std::array<engine::Sprite*, kDecorationCount> decorations_{};
    /// The snow of the background shown; nullptr for background 1 and at set-up.
    engine::ParticleSystem* snow_ = nullptr;
};

}  // namespace tinselfit
