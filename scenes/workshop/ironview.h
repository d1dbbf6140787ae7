#pragma once

#include <array>
#include "workshop/workshop_frame.h"

namespace tinselfit {

/// The third workshop step: an iron slides in and the player drags it over the wet cloth until
/// the three patches have dried and the cloth shows pressed; the step arrow then leads on to
/// the chalk design.
class Ironview final : public SceneFrame<Ironview, WorkshopFrame> {
  public:
  private:
    void resetState() override;
    void build() override;
    void touchBegan() override;
    void touchMoved() override;

    /// One drag event of the iron over the cloth.
    void dryPatches();

    /// 1 from the first touch that begins on the iron; it is never let go.
    int irongrabbed = 0;
    /// The iron's position minus the touch point, taken at the grab (layer space).
    engine::Vec2 ironoffset;
    /// Where the iron was last moved: the touch point plus ironoffset.
    engine::Vec2 ironTarget;
    /// Each wet patch's opacity is its counter; 255 wet .. 0 dry.
    std::array<int, 3> wetness{};
    /// 255 once the ironing is done.
    int pressedClothOpacity = 0;

    engine::Sprite* cloth_ = nullptr;
    engine::Sprite* stepArrow_ = nullptr;
    std::array<engine::Sprite*, 3> wetPatches_{};
    engine::Sprite* iron_ = nullptr;
    engine::Sprite* pressedCloth_ = nullptr;
};

}  // namespace tinselfit
