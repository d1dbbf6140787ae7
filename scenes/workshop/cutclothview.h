#pragma once

#include <array>
#include "workshop/workshop_frame.h"

namespace tinselfit {

/// The fifth workshop step: four cuts along the chalk outline. The player picks up the
/// scissors for the first cut and drags and lets go for each later one; every release plays a
/// fixed cutting animation, at whose end the cut-off piece slides away. After the fourth cut the
/// step arrow leads on to the texture step.
class Cutclothview final : public SceneFrame<Cutclothview, WorkshopFrame> {
  public:
    static constexpr int kCutCount = 4;

    /// The ends of the four cutting animations, each run once as its last action.
    void cizer_animationpart1();
    void cizer_animationpart2();
    void cizer_animationpart3();
    void cizer_animationpart4();

  private:
    void resetState() override;
    void build() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

    /// What every cut's end does: the next step, the sound, the piece beyond line `cut` slides
    /// away and that chalk line goes.
    void endCut(int nextStep, std::size_t cut);

    /// 0 waiting for the scissors, 1 picked up, then even = a cut animating and odd = waiting
    /// for the next cut, up to 9 = all cut.
    int cutstep = 0;

    /// In cutting order: the pieces beyond lines 2, 1, 4, 3 and those chalk lines.
    std::array<engine::Sprite*, kCutCount> pieces_{};
    std::array<engine::Sprite*, kCutCount> chalkLines_{};
    engine::Sprite* stepArrow_ = nullptr;
    /// Cuts 1 and 2.
    engine::Sprite* horizontalScissors_ = nullptr;
    /// Cuts 3 and 4.
    engine::Sprite* verticalScissors_ = nullptr;
};

}  // namespace tinselfit
