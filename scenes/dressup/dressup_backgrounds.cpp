/*
 * Holds the dress-up scene's backdrop data as two constant tables plus two linear searches over
 * them. One table says how each decoration is built, animated and put away. The other says which
 * decorations a background brings in, where they go and which row follows. The rows tie the two
 * together through the Decoration value, while handler pointers lead back to the scene's methods.
 * The header must stay included above the tables: its extern declarations give these constexpr
 * arrays external linkage, which they would otherwise lack.
 */
#include "dressup/dressup_backgrounds.h"

#include "dressup/dreesupview.h"

namespace tinselfit {
namespace {

using enum Decoration;
using engine::Vec2;

// Builds an entry with a fixed point and no drift, so placed(Fok, 613, 698) just puts the piece
// there. Entries that drift are written out in full instead.
constexpr ShownDecoration placed(Decoration decoration, float x, float y) {
    return {decoration, Vec2{x, y}, std::nullopt};
}

}  // namespace

constexpr std::array<DecorationRow, kDecorationCount> kDecorations{{
    {.decoration = TreeLight,
     .picture = "treelight1.png",
     .setUpPoint = {2000000.0f, 20000000.0f},
     .framePattern = "treelight%d.png",
     .frameCount = 3,
     .secondsPerFrame = 1.0f,
     .visibleOnlyWhenShown = true},
    {.decoration = Light,
     .picture = "light1.png",
     .setUpPoint = {20000000.0f, 20000000.0f},
     .framePattern = "light%d.png",
     .frameCount = 3,
     .secondsPerFrame = 1.0f,
     .visibleOnlyWhenShown = true},
    // A drift is never stopped and moves the clouds on from their parking point, so parked
    // clouds are hidden too, lest they cross a background that has no clouds.
    {.decoration = CloudsA,
     .picture = "clouds.png",
     .setUpPoint = {-900.0f, 930.0f},
     .parkedAt = Vec2{200000.0f, 2000000.0f},
     .visibleOnlyWhenShown = true},
    {.decoration = Fok,
     .picture = "fok1.png",
     .setUpPoint = {20000000.0f, 20000000.0f},
     .framePattern = "fok%d.png",
     .frameCount = 3,
     .secondsPerFrame = 0.3f,
     .parkedAt = Vec2{20000000.0f, 2000000.0f}},
    {.decoration = Snowman,
     .picture = "tinselfit_background 5_snow_man_animation (1).png",
     .setUpPoint = {20000000.0f, 20000000.0f},
     .framePattern = "tinselfit_background 5_snow_man_animation (%d).png",
     .frameCount = 39,
     .secondsPerFrame = 0.1f,
     .parkedAt = Vec2{20000000.0f, 20000000.0f}},
    {.decoration = CloudsB,
     .picture = "clouds.png",
     .setUpPoint = {200000000.0f, 200000000.0f},
     .parkedAt = Vec2{20000000.0f, 20000000.0f},
     .visibleOnlyWhenShown = true},
    {.decoration = Bg6Light,
     .picture = "bg6light1.png",
     .setUpPoint = {200000000.0f, 200000000.0f},
     .framePattern = "bg6light%d.png",
     .frameCount = 3,
     .secondsPerFrame = 0.3f,
     .parkedAt = Vec2{20000000.0f, 20000000000.0f}},
    {.decoration = CrossingSprite,
     .picture = "animation.png",
     .setUpPoint = {20000000000.0f, 200000000000.0f},
     .hiddenAtSetUp = true,
     .moveTo = Vec2{900.0f, 600.0f},
     .moveSeconds = 5.0f,
     .callsCrossingRepeat = true,
     .parkedAt = Vec2{200000000.0f, 200000000000.0f},
     .visibleOnlyWhenShown = true},
    {.decoration = Balloon,
     .picture = "tinselfit_background 8_balloon_animation (1).png",
     .setUpPoint = {2000000000.0f, 2000000000.0f},
     .framePattern = "tinselfit_background 8_balloon_animation (%d).png",
     .frameCount = 33,
     .secondsPerFrame = 0.1f,
     .moveTo = Vec2{618.0f, 2024.0f},
     .moveSeconds = 5.0f,
     .parkedAt = Vec2{200000000.0f, 200000000.0f},
     // Its rise, like a drift, moves it on from its parking point: hidden there too.
     .visibleOnlyWhenShown = true},
}};

// A row's position must equal its nextbg, and the nextbgAfter values must form a closed ring: 0,
// 1, 2 and so on to 6, then 0 again. Background numbers run ahead of the positions because 3 is
// skipped, so background 4 sits at index 2. A row with one decoration leaves its second slot at
// Decoration::None.
constexpr std::array<BackgroundRow, kBackgroundCount> kBackgrounds{{
    // Clouds A wait off the left edge, so that background 2's first drift starts there.
    {.nextbg = 0,
     .background = 1,
     .handler = &Dreesupview::first_bganimation,
     .backdropPicture = "background1.png",
     .shown = {placed(TreeLight, 681.0f, 564.0f), placed(Light, 387.0f, 930.0f)},
     .leftWhereItIs = CloudsA,
     .nextbgAfter = 1},
    {.nextbg = 1,
     .background = 2,
     .handler = &Dreesupview::second_bganimation,
     .backdropPicture = "background2.png",
     .snows = true,
     .shown = {ShownDecoration{CloudsA, std::nullopt, 854.0f}},
     .nextbgAfter = 2},
    {.nextbg = 2,
     .background = 4,
     .handler = &Dreesupview::forth_bganimation,
     .backdropPicture = "background4.png",
     .snows = true,
     .shown = {placed(Fok, 613.0f, 698.0f)},
     .nextbgAfter = 3},
    {.nextbg = 3,
     .background = 5,
     .handler = &Dreesupview::fifth_bganimation,
     .backdropPicture = "background5.png",
     .snows = true,
     .shown = {placed(Snowman, 554.0f, 722.0f)},
     .nextbgAfter = 4},
    {.nextbg = 4,
     .background = 6,
     .handler = &Dreesupview::six_bganimation,
     .backdropPicture = "background6.png",
     .snows = true,
     .shown = {ShownDecoration{CloudsB, Vec2{-900.0f, 940.0f}, 940.0f},
               placed(Bg6Light, 613.0f, 859.0f)},
     .nextbgAfter = 5},
    {.nextbg = 5,
     .background = 7,
     .handler = &Dreesupview::seven_bganimation,
     .backdropPicture = "background7.png",
     .snows = true,
     .shown = {placed(CrossingSprite, -900.0f, 600.0f)},
     .nextbgAfter = 6},
    {.nextbg = 6,
     .background = 8,
     .handler = &Dreesupview::eight_bganimation,
     .backdropPicture = "background8.png",
     .snows = true,
     .shown = {placed(Balloon, 618.0f, 473.0f)},
     .nextbgAfter = 0},
}};

// Compares both slots, filled or not. Pass a real decoration: asking for None would match the
// blank slot of a one-decoration row.
const ShownDecoration* BackgroundRow::find(Decoration decoration) const {
    for (const ShownDecoration& entry : shown) {
        if (entry.decoration == decoration) {
            return &entry;
        }
    }
    // For background 2, CloudsA finds an entry but Fok ends here.
    return nullptr;
}

// Searches by background number, not by nextbg: 4 gives the row at index 2, whereas
// kBackgrounds[4] is background 6. The pointer refers to the static table and stays valid for the
// whole run.
const BackgroundRow* findBackground(int background) {
    for (const BackgroundRow& row : kBackgrounds) {
        if (row.background == background) {
            return &row;
        }
    }
    // Reached for 3 and for numbers outside 1 to 8, so check the result before using it.
    return nullptr;
}

}  // namespace tinselfit
