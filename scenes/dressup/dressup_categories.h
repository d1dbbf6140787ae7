#pragma once

#include <array>

#include "engine/geometry.h"

namespace tinselfit {

class Dreesupview;

/// One kind of item the character can wear. Pictures and log lines are patterns whose "%d"
/// stands for the item number, 1..items.
struct DressUpCategory {
    using Handler = void (Dreesupview::*)();

    int code;
    int items;
    const char* buttonPicture;
    /// The category button's handler.
    Handler buttonHandler;
    const char* wornPicture;
    const char* flyingPicture;
    const char* thumbnailPicture;
    /// Runs when the category's flying item has reached its flight target.
    Handler landingHandler;
    /// Design point and z of the worn sprite (for the suit: the catalogue suit).
    engine::Vec2 wornPlace;
    int wornZ;
    /// The item the worn sprite shows at set-up.
    int wornItemAtSetUp;
    engine::Vec2 flightTarget;
    engine::Vec2 sparklePoint;
    /// Written when a thumbnail is tapped; nullptr: none.
    const char* tapLogLine;
    const char* landingLogLine;
    /// Where the category button sits in the category panel: page 0 or 1, design Y.
    int panelPage;
    float panelY;
    /// Where the strip's forward arrow goes once the last page shows.
    engine::Vec2 forwardArrowParkedOnLastPage;

    /// The strip shows four items a page; pages run 0..lastPage().
    constexpr int lastPage() const { return items / 4 - 1; }
};

inline constexpr int kCategoryCount = 7;
/// The suit has a second worn sprite, the workshop suit, and the strip's closing hides its
/// flying item.
inline constexpr int kSuitCode = 1;

/// The seven categories, in code order (suit, pants, cap, gift, shoes, mustache, goggles).
extern const std::array<DressUpCategory, kCategoryCount> kDressUpCategories;

/// The category with `code`, or nullptr when `code` is not 1..7.
const DressUpCategory* findCategory(int code);

}  // namespace tinselfit
