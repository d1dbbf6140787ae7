#pragma once

namespace tinselfit {

/// The design area every position of the game is stated in: portrait, origin bottom-left. The
/// application fixes it as the director's design resolution; the scenes place everything in it.
inline constexpr float kDesignWidth = 768.0f;
inline constexpr float kDesignHeight = 1024.0f;

}  // namespace tinselfit
