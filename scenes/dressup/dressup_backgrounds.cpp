#include "dressup/dressup_backgrounds.h"

#include "dressup/dreesupview.h"

namespace tinselfit {
namespace {

using enum Decoration;
constexpr std::optional<engine::Vec2> kNoPoint;
constexpr std::optional<float> kNoDrift;

}  // namespace

// clang-format off
constexpr std::array<DecorationRow, kDecorationCount> kDecorations{{
//   decoration      picture                                               at set-up                           hidden
//   frames                                                 count  s/frame  move to             s     repeat
//   parked at                            visible only when shown
    {TreeLight,      "treelight1.png",                                     {2000000.0f, 20000000.0f},         false,
     "treelight%d.png",                                     3,     1.0f,    kNoPoint,           0.0f, false,
     kNoPoint,                            true},
    {Light,          "light1.png",                                         {20000000.0f, 20000000.0f},        false,
     "light%d.png",                                         3,     1.0f,    kNoPoint,           0.0f, false,
     kNoPoint,                            true},
    {CloudsA,        "clouds.png",                                         {-900.0f, 930.0f},                 false,
     nullptr,                                               0,     0.0f,    kNoPoint,           0.0f, false,
     engine::Vec2{200000.0f, 2000000.0f}, false},
    {Fok,            "fok1.png",                                           {20000000.0f, 20000000.0f},        false,
     "fok%d.png",                                           3,     0.3f,    kNoPoint,           0.0f, false,
     engine::Vec2{20000000.0f, 2000000.0f}, false},
    {Snowman,        "tinselfit_background 5_snow_man_animation (1).png",  {20000000.0f, 20000000.0f},        false,
     "tinselfit_background 5_snow_man_animation (%d).png",  39,    0.1f,    kNoPoint,           0.0f, false,
     engine::Vec2{20000000.0f, 20000000.0f}, false},
    {CloudsB,        "clouds.png",                                         {200000000.0f, 200000000.0f},      false,
     nullptr,                                               0,     0.0f,    kNoPoint,           0.0f, false,
     engine::Vec2{20000000.0f, 20000000.0f}, false},
    {Bg6Light,       "bg6light1.png",                                      {200000000.0f, 200000000.0f},      false,
     "bg6light%d.png",                                      3,     0.3f,    kNoPoint,           0.0f, false,
     engine::Vec2{20000000.0f, 20000000000.0f}, false},
    {CrossingSprite, "animation.png",                                      {20000000000.0f, 200000000000.0f}, true,
     nullptr,                                               0,     0.0f,    engine::Vec2{900.0f, 600.0f}, 5.0f, true,
     engine::Vec2{200000000.0f, 200000000000.0f}, true},
    {Balloon,        "tinselfit_background 8_balloon_animation (1).png",   {2000000000.0f, 2000000000.0f},    false,
     "tinselfit_background 8_balloon_animation (%d).png",   33,    0.1f,    engine::Vec2{618.0f, 2024.0f}, 5.0f, false,
     engine::Vec2{200000000.0f, 200000000.0f}, false},
}};

constexpr std::array<BackgroundRow, kBackgroundCount> kBackgrounds{{
//   nextbg  shown  handler                          backdrop           snow
//   decorations: which, placed at, drifting at height                                           nextbg after
    {0,      1,     &Dreesupview::first_bganimation,  "background1.png", false,
     {{{TreeLight, engine::Vec2{681.0f, 564.0f}, kNoDrift}, {Light, engine::Vec2{387.0f, 930.0f}, kNoDrift}}}, 1},
    {1,      2,     &Dreesupview::second_bganimation, "background2.png", true,
     {{{CloudsA, kNoPoint, 854.0f}, {}}},                                                             2},
    {2,      4,     &Dreesupview::forth_bganimation,  "background4.png", true,
     {{{Fok, engine::Vec2{613.0f, 698.0f}, kNoDrift}, {}}},                                           3},
    {3,      5,     &Dreesupview::fifth_bganimation,  "background5.png", true,
     {{{Snowman, engine::Vec2{554.0f, 722.0f}, kNoDrift}, {}}},                                       4},
    {4,      6,     &Dreesupview::six_bganimation,    "background6.png", true,
     {{{CloudsB, engine::Vec2{-900.0f, 940.0f}, 940.0f}, {Bg6Light, engine::Vec2{613.0f, 859.0f}, kNoDrift}}}, 5},
    {5,      7,     &Dreesupview::seven_bganimation,  "background7.png", true,
     {{{CrossingSprite, engine::Vec2{-900.0f, 600.0f}, kNoDrift}, {}}},                               6},
    {6,      8,     &Dreesupview::eight_bganimation,  "background8.png", true,
     {{{Balloon, engine::Vec2{618.0f, 473.0f}, kNoDrift}, {}}},                                       0},
}};
// clang-format on

const ShownDecoration* BackgroundRow::find(Decoration decoration) const {
    for (const ShownDecoration& entry : shown) {
        if (entry.decoration == decoration) {
            return &entry;
        }
    }
    return nullptr;
}

bool BackgroundRow::shows(Decoration decoration) const {
    return find(decoration) != nullptr;
}

const BackgroundRow* findBackground(int background) {
    for (const BackgroundRow& row : kBackgrounds) {
        if (row.background == background) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace tinselfit
