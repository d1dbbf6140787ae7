#pragma once

#include <limits>
#include <memory>
#include <vector>

namespace engine {

class Node;

/// A change over time applied to one node: a small state machine that the action manager (or a
/// composing action) starts once on its target and then steps by the frame's time.
class Action {
  public:
    /// The duration of an action that never ends.
    static constexpr float kForever = std::numeric_limits<float>::infinity();

    virtual ~Action() = default;
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    /// Begins, or begins again, on `target`: takes the start values from it now.
    virtual void start(Node& target) = 0;
    /// Advances by `dt` seconds. Returns the part of `dt` left over once the action has finished
    /// (0 while it runs), so that what follows it loses no time.
    virtual float step(float dt) = 0;
    virtual bool done() const = 0;
    /// Seconds: 0 for an instant action, kForever for one that never ends.
    virtual float duration() const = 0;
    /// A number its starter gives the action to find it again on its node
    /// (Node::getActionByTag); kNoTag by default.
    static constexpr int kNoTag = -1;
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  private:
    int tag_ = kNoTag;
};

/// An action of a fixed duration whose effect is a function of its progress.
class IntervalAction : public Action {
  public:
    explicit IntervalAction(float durationSeconds);

    void start(Node& target) final;
    float step(float dt) final;
    bool done() const final { return done_; }
    float duration() const final { return duration_; }

    /// Applies progress `t`: 0 at the start, 1 at the end (an eased value may leave 0..1).
    virtual void update(float t) = 0;

  protected:
    /// Takes the start values from the target.
    virtual void onStart(Node& target) = 0;
    Node& target() const { return *target_; }

  private:
    float duration_;
    double elapsed_ = 0.0;
    bool done_ = false;
    Node* target_ = nullptr;
};

}  // namespace engine
