/*
 * Builds larger actions out of smaller ones: one after another, side by side, or repeated without
 * end. They are tied together by what step returns, the part of the time step an action did not
 * need. A sequence hands that rest to its next part within the same call, so that no time is lost
 * where two parts meet. Parts are owned by the action that holds them and are started through it.
 */
#include <algorithm>

#include "engine/actions.h"

namespace engine {

Sequence::Sequence(std::vector<std::unique_ptr<Action>> actions) {
    for (auto& action : actions) {
        // Null parts are dropped here, so the loops below can dereference each part unchecked.
        if (action) {
            actions_.push_back(std::move(action));
        }
    }
}

void Sequence::start(Node& target) {
    target_ = &target;
    current_ = 0;
    if (!actions_.empty()) {
        actions_.front()->start(target);
    }
}

float Sequence::step(float dt) {
    float remaining = dt;
    while (current_ < actions_.size()) {
        Action& action = *actions_[current_];
        // If the step is 0.3 and the first part returns 0.1 unused, the next part is started and
        // stepped by 0.1 in the same call.
        remaining = action.step(remaining);
        if (!action.done()) {
            return 0.0f;
        }
        ++current_;
        if (current_ < actions_.size()) {
            actions_[current_]->start(*target_);
        }
    }
    // Reached only when all parts are done; an empty sequence gives back the whole step.
    return remaining;
}

float Sequence::duration() const {
    float total = 0.0f;
    for (const auto& action : actions_) {
        total += action->duration();
    }
    return total;
}

Spawn::Spawn(std::vector<std::unique_ptr<Action>> actions) {
    for (auto& action : actions) {
        if (action) {
            actions_.push_back(std::move(action));
        }
    }
}

void Spawn::start(Node& target) {
    for (auto& action : actions_) {
        action->start(target);
    }
}

float Spawn::step(float dt) {
    float leftover = dt;
    for (auto& action : actions_) {
        if (action->done()) {
            continue;
        }
        const float left = action->step(dt);
        if (action->done()) {
            // A spawn ends with its slowest part, so the smallest rest counts: parts that leave
            // 0.3 and 0.1 give 0.1. Parts finished in earlier steps were skipped and have no say.
            leftover = std::min(leftover, left);
        }
    }
    return done() ? leftover : 0.0f;
}

bool Spawn::done() const {
    return std::all_of(actions_.begin(), actions_.end(),
                       [](const std::unique_ptr<Action>& a) { return a->done(); });
}

float Spawn::duration() const {
    float longest = 0.0f;
    for (const auto& action : actions_) {
        longest = std::max(longest, action->duration());
    }
    return longest;
}

RepeatForever::RepeatForever(std::unique_ptr<Action> action) : action_(std::move(action)) {}

void RepeatForever::start(Node& target) {
    target_ = &target;
    if (action_) {
        action_->start(target);
    }
}

float RepeatForever::step(float dt) {
    if (!action_ || target_ == nullptr) {
        return 0.0f;
    }
    float remaining = action_->step(dt);
    // An instant round runs once a frame; a timed one may end several times in a long step.
    constexpr int kMaxRoundsPerStep = 1000;
    // A 0.1 s action stepped by 0.25 ends twice and is 0.05 into its third round. The cap bounds
    // the loop when rounds are tiny compared with the step; time left over then is dropped.
    for (int round = 0; action_->done() && round < kMaxRoundsPerStep; ++round) {
        action_->start(*target_);
        // The new round is started but first stepped in the next call. An instant action uses up
        // no time and would otherwise run again until the cap.
        if (action_->duration() <= 0.0f) {
            break;
        }
        remaining = action_->step(remaining);
    }
    // It never finishes, so there is no rest to pass on.
    return 0.0f;
}

CallFunc::CallFunc(std::function<void()> function) : function_(std::move(function)) {}

float CallFunc::step(float dt) {
    if (!done_) {
        // Set before the call, so that a step made from within the function does not call it a
        // second time.
        done_ = true;
        if (function_) {
            function_();
        }
    }
    // The call takes no time, so a sequence goes on to its next part with the full step.
    return dt;
}

std::unique_ptr<MoveTo> moveTo(float seconds, Vec2 destination) {
    return std::make_unique<MoveTo>(seconds, destination);
}

std::unique_ptr<MoveOnTo> moveOnTo(float seconds, Vec2 destination) {
    return std::make_unique<MoveOnTo>(seconds, destination);
}

std::unique_ptr<ScaleTo> scaleTo(float seconds, float scale) {
    return std::make_unique<ScaleTo>(seconds, scale, scale);
}

std::unique_ptr<ScaleTo> scaleTo(float seconds, float scaleX, float scaleY) {
    return std::make_unique<ScaleTo>(seconds, scaleX, scaleY);
}

std::unique_ptr<RotateTo> rotateTo(float seconds, float degrees) {
    return std::make_unique<RotateTo>(seconds, degrees);
}

std::unique_ptr<RotateBy> rotateBy(float seconds, float deltaDegrees) {
    return std::make_unique<RotateBy>(seconds, deltaDegrees);
}

std::unique_ptr<DelayTime> delayTime(float seconds) {
    return std::make_unique<DelayTime>(seconds);
}

// Takes an IntervalAction rather than any Action, and the ease owns it from here on.
std::unique_ptr<EaseBackOut> easeBackOut(std::unique_ptr<IntervalAction> inner) {
    return std::make_unique<EaseBackOut>(std::move(inner));
}

std::unique_ptr<RepeatForever> repeatForever(std::unique_ptr<Action> action) {
    return std::make_unique<RepeatForever>(std::move(action));
}

std::unique_ptr<CallFunc> callFunc(std::function<void()> function) {
    return std::make_unique<CallFunc>(std::move(function));
}

}  // namespace engine
