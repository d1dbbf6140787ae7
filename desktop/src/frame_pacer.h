#pragma once

#include <cstdint>

namespace desktop {

/// Keeps the window's fixed 1/60 s game steps in time with the real clock: the only place of the
/// program that reads a clock or sleeps, because the window cannot rely on the display's
/// swap interval (Xvfb ignores it). Headless runs never use it.
class FramePacer {
  public:
    /// The most steps one call catches up: 1/15 s. Longer stalls are dropped, not replayed.
    static constexpr int kMostStepsAtOnce = 4;

    FramePacer();
    /// Sleeps until the next step is due, then returns how many are due (1 to 4).
    int waitForSteps();
    /// Forgets the time that passed (after the game was paused), so nothing is caught up.
    void restart();

  private:
    std::uint64_t ticksPerStep_;
    std::uint64_t nextStep_;
};

}  // namespace desktop
