/*
 * Hands over, drops or destroys what a tree of nodes keeps as trees join and nodes leave.
 */
#include "tree_managers.h"

#include <utility>

#include "engine/node.h"

namespace engine {

void TreeManagers::takeOver(TreeManagers& other) {
    actions.takeOver(other.actions);
    scheduler.takeOver(other.scheduler);
    for (std::unique_ptr<Node>& node : other.removed) {
        removed.push_back(std::move(node));
    }
    other.removed.clear();
}

void TreeManagers::forget(const Node& subtree) {
    actions.removeAllWithin(subtree);
    scheduler.removeAllWithin(subtree);
}

void TreeManagers::destroyRemoved() {
    // Node destructors may add to removed, so each batch is moved out first and the loop runs
    // until none is left.
    while (!removed.empty()) {
        std::vector<std::unique_ptr<Node>> batch = std::move(removed);
        removed.clear();
        batch.clear();
    }
}

}  // namespace engine
