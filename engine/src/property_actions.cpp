#include <cmath>

#include "engine/actions.h"
#include "engine/node.h"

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

EaseBackOut::EaseBackOut(std::unique_ptr<IntervalAction> inner)
    : IntervalAction(inner ? inner->duration() : 0.0f), inner_(std::move(inner)) {}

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
