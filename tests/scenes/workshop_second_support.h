#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "workshop_first_support.h"

namespace tinselfit::testing {

/// A workshop step of the second half, opened with the real resource pack.
class WorkshopSecondFixture : public WorkshopFirstFixture {
  protected:
    /// Starts the game drawing with `renderer` and reading resources from `resourceFolders`
    /// in that order, and runs its first frame.
    void startWith(engine::Renderer& drawing, const std::vector<std::string>& resourceFolders);
    /// Shows a fresh scene of the class with the cloth `cloth` chosen, and forgets the effects
    /// and host calls so far.
    void openScene(std::string_view className, int cloth);
    /// Starts the game with `pictures` (made in a folder of their own) found before the
    /// resource pack's, and shows a fresh scene of the class with the cloth `cloth` chosen.
    void openWithPictures(std::string_view className, int cloth,
                          const std::vector<std::pair<std::string, engine::Image>>& pictures);
    /// A finger down at `from`, the moves, then up at the last point (or at `from` without
    /// moves); no frame runs in between.
    void stroke(engine::Vec2 from, const std::vector<engine::Vec2>& moves);
    /// The game's own lines ("I/tinselfit: ..." without that prefix) since the last take,
    /// without the touch log lines.
    std::vector<std::string> takeGameLines();
    /// The running screen's sprites that show `picture`, in drawing order.
    std::vector<engine::Sprite*> spritesShowing(std::string_view picture) const;
    /// The only one of them (a test failure when there is not exactly one).
    engine::Sprite& spriteShowing(std::string_view picture) const;

    /// Where the texture step writes the finished cloth.
    std::filesystem::path finishedClothPath() const;
    /// The finished cloth as the dress-up scene would read it; nothing when there is no file.
    std::optional<engine::Image> readFinishedCloth() const;
};

/// One picture of the resource pack as the texture step stacks it: centred at a design point,
/// one pixel per design unit, multiplied by a colour.
struct ClothLayer {
    std::string picture;
    engine::Color3B colour;
};

/// What the pictures `layers`, stacked in order (each over the one before, straight "over"
/// blending) with their centres at design (384, 578), show at the picture point (x, y), y = 0
/// being the top row of a 768 x 1024 picture.
engine::Color4B stackedClothPixel(const std::vector<ClothLayer>& layers, int x, int y);

/// Whether `picture` is 768 x 1024 and shows the stack `layers` (stackedClothPixel) at every
/// eighth pixel of every eighth row, up to `tolerance` per channel; the first misfits are named.
::testing::AssertionResult showsClothStack(const engine::Image& picture,
                                           const std::vector<ClothLayer>& layers,
                                           int tolerance = 2);

/// Equal up to `tolerance` in alpha and in every premultiplied colour channel (colours under
/// little alpha are kept with little precision).
::testing::AssertionResult nearColour(engine::Color4B actual, engine::Color4B expected,
                                      int tolerance = 2);

}  // namespace tinselfit::testing
