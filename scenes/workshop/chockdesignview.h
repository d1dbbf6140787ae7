#pragma once

#include <array>
#include "workshop/workshop_frame.h"

namespace tinselfit {

/// The fourth workshop step: the player takes the chalk from its box and drags it along the
/// suit's dashed outline. Each pass of the chalk's tip over a segment's hidden checkpoints fades
/// that segment's solid line in; when all four are drawn the step arrow leads on to cutting.
class Chockdesignview final : public SceneFrame<Chockdesignview, WorkshopFrame> {
  public:
    static constexpr int kSegmentCount = 4;

  private:
    void resetState() override;
    void build() override;
    void touchBegan() override;
    void touchMoved() override;

    /// The segment at `index` (outline table order) counts one hit of the chalk's tip.
    void hitSegment(std::size_t index);

    /// 1 once the chalk box has been tapped; never cleared.
    int chalktaken = 0;
    /// Per segment, in outline table order: 1 = open, 5 = finished.
    std::array<int, kSegmentCount> linestate{};
    /// Per segment: the opacity given to its solid line, 0..255.
    std::array<int, kSegmentCount> lineopacity{};
    /// Finished segments, 0..4.
    int dotcount = 0;

    engine::Sprite* stepArrow_ = nullptr;
    std::array<engine::Sprite*, kSegmentCount> dashedLines_{};
    std::array<engine::Sprite*, kSegmentCount> solidLines_{};
    engine::Sprite* chalkBox_ = nullptr;
    engine::Sprite* chalk_ = nullptr;
    /// Never shown: its box is what touches the checkpoints.
    engine::Sprite* chalkTip_ = nullptr;
    /// Never shown; four per segment, in test order.
    std::array<std::array<engine::Sprite*, 4>, kSegmentCount> checkpoints_{};
};

}  // namespace tinselfit
