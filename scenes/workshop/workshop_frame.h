#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "common/scene_frame.h"
#include "common/thumbnail_pages.h"
#include "engine/geometry.h"

namespace tinselfit {

/// Where spraying leaves its three wet patches and ironing finds them, in design space.
inline constexpr std::array<engine::Vec2, 3> kWetPatchPoints{
    {{288.0f, 665.0f}, {461.0f, 665.0f}, {371.0f, 517.0f}}};

/// Where the cloth selection's and the texture step's page buttons stand while they can be used.
inline constexpr engine::Vec2 kPageForwardPoint{727.0f, 256.0f};
inline constexpr engine::Vec2 kPageBackPoint{43.0f, 256.0f};

/// The furniture the workshop's screens share, on top of the scene frame. A workshop screen
/// derives from SceneFrame<Screen, WorkshopFrame>.
class WorkshopFrame : public SceneFrameBase {
  protected:
    /// The workbench of spraying, ironing, chalk tracing and cutting, at z 0 in this order: the
    /// workshop background, the wood at design (381, 592) and the thread at (387, 850).
    void addWorkbench();
    /// `picture` lying on the workbench at design (381, 595), tinted with the chosen cloth.
    engine::Sprite* addWorkbenchCloth(const std::string& picture);

    /// The thumbnail panel's page buttons at z 25, each calling its handler: the forward one at
    /// kPageForwardPoint, a fifth shorter than it is wide; the back one, which the panel places
    /// when it shows its first page.
    void addPageButtons(std::function<void()> forward, std::function<void()> back);
    /// The panel of `thumbnails` in `places`, turned by the page buttons.
    ThumbnailPanel thumbnailPanel(const ThumbnailPlaces& places,
                                  std::span<engine::Sprite* const> thumbnails) const;
    /// The light over the thumbnail panel at design (366, 199), z 0, cycling its three pictures
    /// a second each for ever.
    void addPanelLight();

    engine::MenuItemImage* pageForwardButton_ = nullptr;
    engine::MenuItemImage* pageBackButton_ = nullptr;
};

}  // namespace tinselfit
