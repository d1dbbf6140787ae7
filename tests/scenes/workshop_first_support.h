#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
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

/// The game with the real resource pack, opened straight at a workshop step.
class WorkshopFirstFixture : public GameFixture {
  protected:
    WorkshopFirstFixture();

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
};

}  // namespace tinselfit::testing
