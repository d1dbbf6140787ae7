#pragma once

#include <array>

#include "common/thumbnail_pages.h"
#include "workshop/workshop_frame.h"

namespace tinselfit {

/// The last workshop step: the cut cloth hangs on a clothes line and the player lays one of ten
/// texture patterns over it, three thumbnails a page. The step arrow saves the finished cloth as
/// a picture for the dress-up scene and opens it.
class textureview final : public SceneFrame<textureview, WorkshopFrame> {
  public:
    static constexpr int kTextureCount = 10;

    /// The page-forward and page-back buttons.
    void nextbutton_action();
    void previousbutton_action();
    /// Draws the three cloth layers alone into a transparent picture of the window's size and
    /// starts writing it to kFinishedClothFile in the background; cloth_pass becomes 1. The
    /// reader waits for the write, and wears no stale or missing picture if it fails.
    void screenshot();

  private:
    void resetState() override;
    void build() override;
    void touchBegan() override;

    /// The thumbnails in the three slots of the panel, with the page buttons.
    ThumbnailPanel panel() const;
    void chooseTexture(int texture);

    /// The page of thumbnails shown, 0..3.
    int texturepage = 0;

    /// Drawn in this order, each over the one before.
    engine::Sprite* clothBase_ = nullptr;
    /// Hidden until a texture is chosen; then shows that texture's picture.
    engine::Sprite* textureOverlay_ = nullptr;
    engine::Sprite* clothTop_ = nullptr;
    /// Thumbnail k carries the engine tag k and sits at index k - 1.
    std::array<engine::Sprite*, kTextureCount> thumbnails_{};
    engine::Sprite* stepArrow_ = nullptr;
};

}  // namespace tinselfit
