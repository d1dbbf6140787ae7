/*
 * Turns frame time into progress up to 1 for actions with a duration, and hands back the time they
 * did not use.
 */
#include <algorithm>

#include "engine/action.h"
#include "time_tolerance.h"

namespace engine {

IntervalAction::IntervalAction(float durationSeconds)
    : duration_(std::max(0.0f, durationSeconds)) {}

void IntervalAction::start(Node& target) {
    target_ = &target;
    elapsed_ = 0.0;
    done_ = false;
    onStart(target);
}

float IntervalAction::step(float dt) {
    if (done_) {
        return dt;
    }
    elapsed_ += static_cast<double>(dt);
    const double duration = static_cast<double>(duration_);
    // A zero duration ends here on its first step, so the division below does not see 0. A 0.5 s
    // action stepped by 0.7 returns 0.2.
    if (elapsed_ + kTimeTolerance >= duration) {
        done_ = true;
        update(1.0f);
        return static_cast<float>(std::max(0.0, elapsed_ - duration));
    }
    update(static_cast<float>(elapsed_ / duration));
    return 0.0f;
}

}  // namespace engine
