/*
 * Changes a node's position, scale or rotation over time. The interval actions note the starting
 * value in onStart, and update works out the new value from that and the fraction t, so rounding
 * does not pile up. MoveOnTo keeps its own clock in step, and EaseBackOut bends t before passing
 * it to the action it wraps.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/node.h"
#include "time_tolerance.h"

namespace engine {
namespace {

/// Exactly `to` at the end, so that finished actions leave round values.
float lerp(float from, float to, float t) {
    return t == 1.0f ? to : from + (to - from) * t;
}

}  // namespace

MoveTo::MoveTo(float durationSeconds, Vec2 destination)
    : IntervalAction(durationSeconds), to_(destination) {}

void MoveTo::onStart(Node& target) {
    from_ = target.position();
}

void MoveTo::update(float t) {
    target().setPosition({lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)});
}

MoveOnTo::MoveOnTo(float durationSeconds, Vec2 destination)
    : duration_(std::max(0.0f, durationSeconds)), to_(destination) {}

void MoveOnTo::start(Node& target) {
    target_ = &target;
    done_ = false;
    setOut(target.position());
}

void MoveOnTo::setOut(Vec2 from) {
    from_ = from;
    lastPlace_ = from;
    elapsed_ = 0.0;
}

// Returns the part of dt it did not need: with a duration of 1, 0.9 elapsed and a dt of 0.25, it
// returns about 0.15.
float MoveOnTo::step(float dt) {
    if (done_) {
        return dt;
    }
    // Something else moved the node since the last step, so the move restarts from there with its
    // whole duration.
    if (target_->position() != lastPlace_) {
        setOut(target_->position());
    }
    elapsed_ += static_cast<double>(dt);
    const double duration = static_cast<double>(duration_);
    if (elapsed_ + kTimeTolerance >= duration) {
        done_ = true;
        target_->setPosition(to_);
        return static_cast<float>(std::max(0.0, elapsed_ - duration));
    }
    const float t = static_cast<float>(elapsed_ / duration);
    lastPlace_ = {lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)};
    target_->setPosition(lastPlace_);
    return 0.0f;
}

ScaleTo::ScaleTo(float durationSeconds, float scaleX, float scaleY)
    : IntervalAction(durationSeconds), toX_(scaleX), toY_(scaleY) {}

void ScaleTo::onStart(Node& target) {
    fromX_ = target.scaleX();
    fromY_ = target.scaleY();
}

void ScaleTo::update(float t) {
    target().setScaleX(lerp(fromX_, toX_, t));
    target().setScaleY(lerp(fromY_, toY_, t));
}

RotateTo::RotateTo(float durationSeconds, float degrees)
    : IntervalAction(durationSeconds), to_(degrees) {}

void RotateTo::onStart(Node& target) {
    from_ = std::fmod(target.rotation(), 360.0f);
    // The short way round.
    delta_ = to_ - from_;
    if (delta_ > 180.0f) {
        delta_ -= 360.0f;
    }
    // From 350 to 10, -340 becomes 20, so the node ends at 370 after turning 20 degrees.
    if (delta_ < -180.0f) {
        delta_ += 360.0f;
    }
}

void RotateTo::update(float t) {
    target().setRotation(t == 1.0f ? from_ + delta_ : from_ + delta_ * t);
}

RotateBy::RotateBy(float durationSeconds, float deltaDegrees)
    : IntervalAction(durationSeconds), delta_(deltaDegrees) {}

void RotateBy::onStart(Node& target) {
    from_ = target.rotation();
}

void RotateBy::update(float t) {
    target().setRotation(from_ + delta_ * t);
}

// The base is initialised first, so the duration is read before inner is moved from; a null inner
// gives zero.
EaseBackOut::EaseBackOut(std::unique_ptr<IntervalAction> inner)
    : IntervalAction(inner ? inner->duration() : 0.0f), inner_(std::move(inner)) {}

// Runs from 0 to 1 but goes past 1 on the way: t = 0.5 gives about 1.09, which carries the inner
// action beyond its goal before it settles.
float EaseBackOut::curve(float t) {
    constexpr float overshoot = 1.70158f;
    const float u = t - 1.0f;
    return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
}

void EaseBackOut::onStart(Node& target) {
    if (inner_) {
        inner_->start(target);
    }
}

void EaseBackOut::update(float t) {
    if (inner_) {
        inner_->update(t == 1.0f ? 1.0f : curve(t));
    }
}

}  // namespace engine
