/*
 * Turns the performance counter into a number of due game steps: nextStep_ holds the tick at which
 * the next step falls due, and each wait moves it past the steps it reports.
 */
#include "frame_pacer.h"

#include <SDL.h>

#include <algorithm>

#include "script/script.h"

namespace desktop {

FramePacer::FramePacer()
    : ticksPerStep_(
          std::max<std::uint64_t>(1, SDL_GetPerformanceFrequency() / script::kFramesPerSecond)),
      nextStep_(SDL_GetPerformanceCounter()) {}

int FramePacer::waitForSteps() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (now < nextStep_) {
        // Rounded down so as not to ask for too long a sleep; the loop below yields through the
        // remaining fraction.
        const std::uint64_t milliseconds = (nextStep_ - now) * 1000 / SDL_GetPerformanceFrequency();
        SDL_Delay(static_cast<Uint32>(milliseconds));
        while ((now = SDL_GetPerformanceCounter()) < nextStep_) {
            SDL_Delay(0);
        }
    }
    // The step at nextStep_ itself counts, so being 2.5 steps late gives 1 + 2 = 3.
    const std::uint64_t due = 1 + (now - nextStep_) / ticksPerStep_;
    if (due > kMostStepsAtOnce) {
        // Too far behind: the schedule starts afresh from now, which drops the rest of the
        // backlog.
        nextStep_ = now + ticksPerStep_;
        return kMostStepsAtOnce;
    }
    nextStep_ += due * ticksPerStep_;
    return static_cast<int>(due);
}

void FramePacer::restart() {
    nextStep_ = SDL_GetPerformanceCounter();
}

}  // namespace desktop
