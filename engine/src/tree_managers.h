#pragma once

#include <memory>
#include <vector>

#include "engine/action_manager.h"
#include "engine/scheduler.h"

namespace engine {

class Node;

/// What one tree of nodes keeps, held by its root: the actions and schedules of its nodes, and
/// the nodes taken out of it, which wait for the frame or event to end before they are destroyed.
/// A tree added under another hands all of it to the new tree's root.
struct TreeManagers {
    ActionManager actions;
    Scheduler scheduler;
    std::vector<std::unique_ptr<Node>> removed;

    /// Keeps everything `other` keeps, after what this keeps, and leaves `other` empty.
    void takeOver(TreeManagers& other);
    /// Drops the actions and schedules of the nodes of `subtree`, which left this tree.
    void forget(const Node& subtree);
    /// Destroys the removed nodes, and those that their destructors remove.
    void destroyRemoved();
};

}  // namespace engine
