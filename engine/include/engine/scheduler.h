#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

/// One-shot call-backs and per-frame updates of nodes, advanced by the director's time step.
/// A call-back may schedule, cancel, remove nodes or replace the scene.
class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs `callback` once when `delaySeconds` of running time have passed for `target`.
    /// A pending schedule of the same target and key is replaced.
    void scheduleOnce(Node& target, std::function<void()> callback, float delaySeconds,
                      const std::string& key);
    void unschedule(const Node& target, const std::string& key);
    bool isScheduled(const Node& target, const std::string& key) const;
    /// Calls `target.update(dt)` every frame while the target is running.
    void scheduleUpdate(Node& target);
    void unscheduleUpdate(const Node& target);
    void removeAllFor(const Node& target);
    /// Cancels the schedules of `subtree` and of every node below it.
    void removeAllWithin(const Node& subtree);
    /// Keeps `other`'s schedules after its own, in their order, and leaves `other` empty.
    /// `other` must not be updating.
    void takeOver(Scheduler& other);

    /// Node updates first (in the order they were scheduled), then the one-shot call-backs that
    /// have come due (in the order they were scheduled).
    void update(float dt);

  private:
    struct OneShot {
        Node* target = nullptr;
        std::string key;
        std::function<void()> callback;
        float delay = 0.0f;
        double elapsed = 0.0;
        bool removed = false;
    };
    struct Updater {
        Node* target = nullptr;
        bool removed = false;
    };
    void cancel(OneShot& entry);
    template <class Matches>
    void cancelWhere(Matches matches);
    void compact();

    std::vector<OneShot> oneShots_;
    std::vector<Updater> updaters_;
    bool updating_ = false;
};

}  // namespace engine
