#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/picture_pool.h"

namespace engine {

class Sprite;

/// Moves the target's position to a point.
class MoveTo final : public IntervalAction {
  public:
    MoveTo(float durationSeconds, Vec2 destination);
    void update(float t) override;

  private:
    void onStart(Node& target) override;
    Vec2 from_;
    Vec2 to_;
};

/// Moves the target's position to a point like MoveTo, but keeps a placement made while it runs:
/// the move then sets out again from the new place and takes its whole time from there.
class MoveOnTo final : public Action {
  public:
    MoveOnTo(float durationSeconds, Vec2 destination);
    void start(Node& target) override;
    float step(float dt) override;
    bool done() const override { return done_; }
    /// The time of an undisturbed move.
    float duration() const override { return duration_; }

  private:
    void setOut(Vec2 from);

    float duration_;
    Vec2 to_;
    Node* target_ = nullptr;
    Vec2 from_;
    /// Where the move last put the target; any other position is a placement.
    Vec2 lastPlace_;
    double elapsed_ = 0.0;
    bool done_ = false;
};

/// Scales the target to a horizontal and a vertical scale.
class ScaleTo final : public IntervalAction {
  public:
    ScaleTo(float durationSeconds, float scaleX, float scaleY);
    void update(float t) override;
    /// The scales the target has once the action has ended.
    float endScaleX() const { return toX_; }
    float endScaleY() const { return toY_; }

  private:
    void onStart(Node& target) override;
    float fromX_ = 1.0f, fromY_ = 1.0f;
    float toX_, toY_;
};

/// Turns the target to an angle (degrees, positive clockwise) the short way round.
class RotateTo final : public IntervalAction {
  public:
    RotateTo(float durationSeconds, float degrees);
    void update(float t) override;

  private:
    void onStart(Node& target) override;
    float to_;
    float from_ = 0.0f;
    float delta_ = 0.0f;
};

/// Turns the target by an angle (degrees, positive clockwise).
class RotateBy final : public IntervalAction {
  public:
    RotateBy(float durationSeconds, float deltaDegrees);
    void update(float t) override;

  private:
    void onStart(Node& target) override;
    float delta_;
    float from_ = 0.0f;
};

/// Does nothing for a while (a pause inside a sequence).
class DelayTime final : public IntervalAction {
  public:
    explicit DelayTime(float durationSeconds) : IntervalAction(durationSeconds) {}
    void update(float) override {}

  private:
    void onStart(Node&) override {}
};

/// Runs another action's progress through the back-out curve: it overshoots its end a little
/// and settles back (overshoot s = 1.70158).
class EaseBackOut final : public IntervalAction {
  public:
    explicit EaseBackOut(std::unique_ptr<IntervalAction> inner);
    void update(float t) override;
    static float curve(float t);

  private:
    void onStart(Node& target) override;
    std::unique_ptr<IntervalAction> inner_;
};

/// Shows a list of pictures on a sprite in turn, each for the same time. The sprite keeps its
/// size. After the last frame's time the last picture stays.
class Animate final : public IntervalAction {
  public:
    Animate(std::vector<HeldPicture> frames, float secondsPerFrame);
    void update(float t) override;

  private:
    /// Asks the pool to prefetch the frames, which then go up with the picture the sprite shows.
    void onStart(Node& target) override;
    std::vector<HeldPicture> frames_;
    /// The frames as the pool prefetches them, for as long as the animation lives.
    std::shared_ptr<const std::vector<Picture>> prefetched_;
    Sprite* sprite_ = nullptr;
    int shown_ = -1;
};

/// Runs actions one after another; the time left over by one goes to the next.
class Sequence final : public Action {
  public:
    explicit Sequence(std::vector<std::unique_ptr<Action>> actions);
    void start(Node& target) override;
    float step(float dt) override;
    bool done() const override { return current_ >= actions_.size(); }
    float duration() const override;

  private:
    std::vector<std::unique_ptr<Action>> actions_;
    std::size_t current_ = 0;
    Node* target_ = nullptr;
};

/// Runs actions together; it ends when the longest has ended.
class Spawn final : public Action {
  public:
    explicit Spawn(std::vector<std::unique_ptr<Action>> actions);
    void start(Node& target) override;
    float step(float dt) override;
    bool done() const override;
    float duration() const override;

  private:
    std::vector<std::unique_ptr<Action>> actions_;
};

/// Starts its action again each time it ends, carrying the left-over time into the next round.
class RepeatForever final : public Action {
  public:
    explicit RepeatForever(std::unique_ptr<Action> action);
    void start(Node& target) override;
    float step(float dt) override;
    bool done() const override { return false; }
    float duration() const override { return kForever; }

  private:
    std::unique_ptr<Action> action_;
    Node* target_ = nullptr;
};

/// Calls a function once, when it is reached. The function may add or remove actions and nodes
/// or replace the scene.
class CallFunc final : public Action {
  public:
    explicit CallFunc(std::function<void()> function);
    void start(Node&) override { done_ = false; }
    float step(float dt) override;
    bool done() const override { return done_; }
    float duration() const override { return 0.0f; }

  private:
    std::function<void()> function_;
    bool done_ = false;
};

// Factories, so that composed actions read as the timeline they describe.

std::unique_ptr<MoveTo> moveTo(float seconds, Vec2 destination);
std::unique_ptr<MoveOnTo> moveOnTo(float seconds, Vec2 destination);
std::unique_ptr<ScaleTo> scaleTo(float seconds, float scale);
std::unique_ptr<ScaleTo> scaleTo(float seconds, float scaleX, float scaleY);
std::unique_ptr<RotateTo> rotateTo(float seconds, float degrees);
std::unique_ptr<RotateBy> rotateBy(float seconds, float deltaDegrees);
std::unique_ptr<DelayTime> delayTime(float seconds);
std::unique_ptr<EaseBackOut> easeBackOut(std::unique_ptr<IntervalAction> inner);
std::unique_ptr<RepeatForever> repeatForever(std::unique_ptr<Action> action);
std::unique_ptr<CallFunc> callFunc(std::function<void()> function);
/// Calls `method` on `object` (the object must outlive the action, as a node's layer does).
template <class T>
std::unique_ptr<CallFunc> callMember(T* object, void (T::*method)()) {
    return callFunc([object, method] { (object->*method)(); });
}
/// Frames by picture name, through the installed engine's texture cache.
std::unique_ptr<Animate> animate(const std::vector<std::string>& pictureNames,
                                 float secondsPerFrame);

template <class... A>
std::unique_ptr<Sequence> sequence(std::unique_ptr<A>... actions) {
    std::vector<std::unique_ptr<Action>> list;
    (list.push_back(std::move(actions)), ...);
    return std::make_unique<Sequence>(std::move(list));
}

template <class... A>
std::unique_ptr<Spawn> spawn(std::unique_ptr<A>... actions) {
    std::vector<std::unique_ptr<Action>> list;
    (list.push_back(std::move(actions)), ...);
    return std::make_unique<Spawn>(std::move(list));
}

}  // namespace engine
