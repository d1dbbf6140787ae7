#pragma once

namespace tinselfit {

// Keys of the engine's persistent store that the game shares with the host.

/// float: the last vertical scale applied to the running scene for the advertising bar.
inline constexpr const char* kScaleRatioKey = "Scale_Ratio";
/// bool: true when the host's advertising bar sits at the bottom of the screen.
inline constexpr const char* kAdGravityBottomKey = "Ad_Gravity_Bottom";
/// bool: whether a rewarded video ad is ready.
inline constexpr const char* kAdColonyAvailableKey = "isAdColonyAdAvailable";

}  // namespace tinselfit
