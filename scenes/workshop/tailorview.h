#pragma once

#include <array>

#include "common/thumbnail_pages.h"
#include "workshop/cloth_catalogue.h"
#include "workshop/workshop_frame.h"

namespace tinselfit {

/// The first workshop step: the player pages through the 30 cloths four at a time, taps one,
/// watches it fly onto the work table and goes on to spraying through the step arrow.
class Tailorview final : public SceneFrame<Tailorview, WorkshopFrame> {
  public:
    /// The page-forward and page-back buttons.
    void nextbutton_action();
    void previousbutton_action();
    /// A flight has reached the table: the table shows the cloth chosen last.
    void change_cloth();

  private:
    void resetState() override;
    void build() override;
    void touchBegan() override;

    /// The thumbnails in the four slots of the panel, with the page buttons.
    ThumbnailPanel panel() const;
    void flyCloth(int tag);

    /// The page of thumbnails shown, 0..7.
    int clothpage = 0;
    /// 1 from the first landing of a chosen cloth; the step arrow works from then on.
    int clothplaced = 0;

    /// Thumbnail k carries the engine tag k and sits at index k - 1.
    std::array<engine::Sprite*, kClothCount> thumbnails_{};
    engine::Sprite* tableCloth_ = nullptr;
    engine::Sprite* flyingCloth_ = nullptr;
    engine::Sprite* stepArrow_ = nullptr;
};

}  // namespace tinselfit
