#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/action.h"

namespace engine {

class Node;

/// Runs every node's actions, in the order they were started. A call-back inside an action may
/// start or stop actions, remove nodes or replace the scene: entries are only marked while the
/// manager steps and are dropped afterwards, and actions started during a step begin stepping
/// in the next frame.
class ActionManager {
  public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts `action` on `target` now and keeps it until it is done or stopped.
    Action* add(Node& target, std::unique_ptr<Action> action);
    void remove(Action* action);
    void removeAllFor(const Node& target);
    /// Stops the actions of `subtree` and of every node below it.
    void removeAllWithin(const Node& subtree);
    /// The actions on `target` not yet done or stopped.
    int countFor(const Node& target) const;
    /// The latest started action on `target` with `tag` that is not done or stopped.
    Action* findFor(const Node& target, int tag) const;
    /// Every action not yet done, on any node.
    std::size_t size() const;

    /// Keeps `other`'s actions after its own, in their order, and leaves `other` empty. `other`
    /// must not be stepping.
    void takeOver(ActionManager& other);

    /// Steps the actions of running nodes by `dt` seconds.
    void update(float dt);
    /// Destroys the actions removed since the last update, with whatever they hold (a frame
    /// animation's pictures). Nothing during an update.
    void compact();

  private:
    struct Entry {
        Node* target = nullptr;
        std::unique_ptr<Action> action;
        bool removed = false;
    };
    void markRemoved(Entry& entry);
    template <class Matches>
    void removeWhere(Matches matches);

    std::vector<Entry> entries_;
    bool updating_ = false;
    bool needsCompaction_ = false;
};

}  // namespace engine
