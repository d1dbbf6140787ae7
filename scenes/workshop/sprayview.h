#pragma once

#include <array>
#include "workshop/workshop_frame.h"

namespace tinselfit {

/// The second workshop step: a spray bottle slides in over the chosen cloth and the player taps
/// it five times, spraying three wet patches with two moves in between; then the game goes on to
/// ironing by itself.
class Sprayview final : public SceneFrame<Sprayview, WorkshopFrame> {
  public:
    // Run when the bottle's spray or move for each tap has ended.
    void water_animation1();
    void water_animation_2();
    void water_animation3();
    void water_animation4();
    void water_animation5();
    /// Leaves for ironing.
    void nextstep_action();

  private:
    void resetState() override;
    void build() override;
    void touchBegan() override;

    /// Sprays from the bottle, then calls `then`.
    void spray(void (Sprayview::*then)());

    /// The tap the bottle expects next, 1..5; 0 while it sprays or moves; 6 once done.
    int spraystep = 0;
    /// The opacity wet patches 1..3 are given when they are made.
    std::array<int, 3> wetPatchOpacity{};

    engine::Sprite* bottle_ = nullptr;
    std::array<engine::Sprite*, 3> wetPatches_{};
};

}  // namespace tinselfit
