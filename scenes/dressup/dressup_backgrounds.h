#pragma once

#include <array>
#include <optional>

#include "engine/geometry.h"

namespace tinselfit {

class Dreesupview;

/// The animated pieces that stand in front of the backdrop, in the order they are built.
enum class Decoration {
    TreeLight,
    Light,
    CloudsA,
    Fok,
    Snowman,
    CloudsB,
    Bg6Light,
    CrossingSprite,
    Balloon,
    None,
};

inline constexpr int kDecorationCount = static_cast<int>(Decoration::None);

/// A decoration as set-up builds it, with the action it runs for the whole visit: its frames
/// (if any), then its move (if any), then the crossing call-back (if asked), repeated for ever.
struct DecorationRow {
    Decoration decoration = Decoration::None;
    const char* picture = nullptr;
    /// Design point at set-up.
    engine::Vec2 setUpPoint{};
    bool hiddenAtSetUp = false;
    /// Frame pictures, "%d" standing for 1..frameCount; nullptr: no frames.
    const char* framePattern = nullptr;
    int frameCount = 0;
    float secondsPerFrame = 0.0f;
    /// Design point of the move after the frames; none: no move.
    std::optional<engine::Vec2> moveTo = std::nullopt;
    float moveSeconds = 0.0f;
    /// Ends each round with Dreesupview::bg7_animationrepeate.
    bool callsCrossingRepeat = false;
    /// Where the backgrounds that do not show it put it; none: it stays put.
    std::optional<engine::Vec2> parkedAt = std::nullopt;
    /// Made visible by the backgrounds that show it and hidden by all the others.
    bool visibleOnlyWhenShown = false;
};

/// How a background brings in one of its decorations.
struct ShownDecoration {
    Decoration decoration = Decoration::None;
    /// Design point it is put at; none: it starts from where it is.
    std::optional<engine::Vec2> placeAt = std::nullopt;
    /// When set, a back-and-forth drift at this design height starts (and is never stopped).
    std::optional<float> driftY = std::nullopt;
};

/// One row of the background button's cycle.
struct BackgroundRow {
    /// The value of Dreesupview::nextbg that shows this row.
    int nextbg = 0;
    /// The background's number (there is no background 3).
    int background = 0;
    void (Dreesupview::*handler)() = nullptr;
    const char* backdropPicture = nullptr;
    bool snows = false;
    std::array<ShownDecoration, 2> shown{};
    /// A decoration this background neither shows nor parks.
    Decoration leftWhereItIs = Decoration::None;
    int nextbgAfter = 0;

    /// How the row shows `decoration`; nullptr when it does not.
    const ShownDecoration* find(Decoration decoration) const;
};

inline constexpr int kBackgroundCount = 7;

/// Built first, in this order, each at z 0.
extern const std::array<DecorationRow, kDecorationCount> kDecorations;
/// Indexed by nextbg.
extern const std::array<BackgroundRow, kBackgroundCount> kBackgrounds;

/// The row of background number `background`, or nullptr.
const BackgroundRow* findBackground(int background);

inline constexpr const char* kFirstBackdropPicture = "background1.png";
inline constexpr const char* kSnowDescription = "santasnowpartical.plist";
/// A drift runs between these design X values, this long each way.
inline constexpr float kDriftLeftX = -900.0f;
inline constexpr float kDriftRightX = 900.0f;
inline constexpr float kDriftSeconds = 10.0f;
/// Where bg7_animationrepeate puts the crossing sprite back.
inline constexpr engine::Vec2 kCrossingRestartPoint{-900.0f, 600.0f};

}  // namespace tinselfit
