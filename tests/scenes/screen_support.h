#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "game_fixture.h"

namespace tinselfit::testing {

/// One picture as the last frame drew it, in design units (the surface is 768 x 1024).
struct DrawnPicture {
    std::string picture;
    engine::Vec2 centre;
    engine::Size size;
    engine::Color3B colour;
    int opacity = 255;

    bool onScreen() const {
        return centre.x >= 0.0f && centre.x <= 768.0f && centre.y >= 0.0f && centre.y <= 1024.0f;
    }
};

/// The game with the real resource pack, opened straight at one of its screens.
class ScreenFixture : public GameFixture {
  protected:
    ScreenFixture();

    /// Starts the game and shows a fresh scene of the class, with the cloth `cloth` chosen.
    void open(std::string_view className, int cloth = 0);
    /// The name of the running scene's class.
    std::string runningSceneName() const;

    /// Every quad of the last frame drawn with one of the pictures, in drawing order.
    std::vector<DrawnPicture> drawn(std::initializer_list<std::string_view> pictures) const;
    /// Those drawn within the screen, left to right.
    std::vector<DrawnPicture> drawnOnScreen(std::string_view picture) const;
    /// The only quad of the picture in the last frame (a test failure when there is not one).
    DrawnPicture drawnOnce(std::string_view picture) const;
    bool isDrawn(std::string_view picture) const;
    /// How many quads of the last frame show none of the pictures (particles, say).
    std::size_t drawnExcept(std::initializer_list<std::string_view> pictures) const;
    /// The effects played since the last take, by file name.
    std::vector<std::string> takeEffects();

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
    /// A tap at a design point, then one frame.
    void tapAt(engine::Vec2 point);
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

}  // namespace tinselfit::testing
