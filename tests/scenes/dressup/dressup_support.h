#pragma once

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/egl_headless_context.h"
#include "engine/geometry.h"
#include "engine/gles2_renderer.h"
#include "engine/particle_system.h"
#include "screen_support.h"

namespace tinselfit::testing {

/// One item category as the player meets it on the dress-up screen.
struct CategoryOnScreen {
    int code;
    const char* name;
    int items;
    const char* button;
    /// The category panel's page that shows its button, and the button's design height.
    int panelPage;
    float panelY;
    /// Patterns whose "%d" is the item number.
    const char* thumbnail;
    const char* worn;
    const char* flying;
    engine::Vec2 wornPlace;
    engine::Vec2 flightTarget;
    engine::Vec2 sparklePoint;
    /// "" when a tap writes no line.
    const char* tapLine;
    const char* landingLine;

    friend void PrintTo(const CategoryOnScreen& category, std::ostream* out) {
        *out << category.name;
    }
};

extern const std::array<CategoryOnScreen, 7> kCategoriesOnScreen;
const CategoryOnScreen& categoryOnScreen(int code);

/// Design points of the strip's four slots, from the left.
inline constexpr std::array<engine::Vec2, 4> kItemSlots{
    {{100.0f, 80.0f}, {280.0f, 80.0f}, {465.0f, 80.0f}, {657.0f, 80.0f}}};
inline constexpr engine::Vec2 kDownArrowPoint{595.0f, 398.0f};
inline constexpr engine::Vec2 kUpArrowPoint{595.0f, 727.0f};
inline constexpr engine::Vec2 kStripForwardPoint{522.0f, 180.0f};
inline constexpr engine::Vec2 kStripBackPoint{144.0f, 180.0f};
inline constexpr engine::Vec2 kCloseControlPoint{53.0f, 228.0f};
inline constexpr engine::Vec2 kBackgroundButtonPoint{690.0f, 310.0f};
inline constexpr const char* kDressUpSound = "dress up button sound.mp3";
inline constexpr const char* kApplySound = "dress apply sound.mp3";
inline constexpr const char* kDefaultSuit = "tinselfit_cloth_ipad (1).png";

/// `pattern` with its "%d" filled with `number`.
std::string numbered(std::string_view pattern, int number);

/// The dress-up scene with the real resource pack.
class DressUpFixture : public ScreenFixture {
  protected:
    /// Starts the game and opens the dress-up scene with `clothPass` as the texture step left
    /// it; the set-up's sounds and host calls are taken, its log lines go to setUpLines.
    void openDressUp(int clothPass = 0);
    /// Taps the category's button, turning the category panel to its page first when needed.
    void openCategory(int code);
    /// Turns the category panel to `page` with its arrow, when it shows the other page.
    void turnPanelTo(int page);
    /// Taps the thumbnail of `item`, which the strip must be showing.
    void tapItem(int item);
    /// Taps the background button (turning the category panel to its page first).
    void tapBackgroundButton();

    /// Every picture the last frame drew centred at a design point.
    std::vector<DrawnPicture> drawnAt(engine::Vec2 point) const;
    /// Where the last frame drew `picture`: its centres, in drawing order.
    std::vector<engine::Vec2> placesOf(std::string_view picture) const;
    /// The numbers of the category's thumbnails drawn in the strip's slots, left to right.
    std::vector<int> thumbnailsShown(const CategoryOnScreen& category) const;
    /// The item the category's worn sprite shows on screen (0: none drawn at its place).
    int wornItem(const CategoryOnScreen& category) const;

    /// The running scene's particle systems drawn at `z` (sparkles 15, snow 0).
    std::vector<const engine::ParticleSystem*> particleSystemsAt(int z) const;
    std::vector<engine::Vec2> sparklePoints() const;
    std::size_t snowEffects() const { return particleSystemsAt(0).size(); }

    /// Writes a window-sized transparent picture with a `colour` block around the design point
    /// (384, 578) as the finished cloth, making the writable folder if needed.
    void writeFinishedCloth(engine::Color4B colour) const;

    /// Every log line of the last openDressUp.
    std::vector<std::string> setUpLines;
};

/// The game drawn by the GLES 2.0 renderer on a headless 768 x 1024 EGL context, with the real
/// resource pack; skipped where the machine has no such context.
class DressUpOnGles2Fixture : public DressUpFixture {
  protected:
    void SetUp() override;
    // The game goes before the renderer and its context.
    void TearDown() override;

    std::unique_ptr<engine::EglHeadlessContext> context;
    std::unique_ptr<engine::Gles2Renderer> gles2;
};

}  // namespace tinselfit::testing
