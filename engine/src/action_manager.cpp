/*
 * Runs the actions attached to nodes from one flat list, kept in the order they were added.
 * Removing an action only marks its entry; the entry, and with it the action it owns, stays until
 * a compaction outside an update pass. So indices and the action being stepped remain valid while
 * call-backs add or remove actions, and every query has to skip marked entries.
 */
#include "engine/action_manager.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/node.h"
#include "updating_pass.h"

namespace engine {

Action* ActionManager::add(Node& target, std::unique_ptr<Action> action) {
    if (!action) {
        return nullptr;
    }
    Action* raw = action.get();
    // The entry owns the action before start runs. `raw` stays good if the list grows, because
    // growth moves only the owning pointer.
    entries_.push_back({&target, std::move(action), false});
    raw->start(target);
    return raw;
}

void ActionManager::markRemoved(Entry& entry) {
    entry.removed = true;
    needsCompaction_ = true;
}

void ActionManager::remove(Action* action) {
    for (Entry& entry : entries_) {
        if (!entry.removed && entry.action.get() == action) {
            markRemoved(entry);
            return;
        }
    }
}

template <class Matches>
void ActionManager::removeWhere(Matches matches) {
    for (Entry& entry : entries_) {
        if (!entry.removed && matches(*entry.target)) {
            markRemoved(entry);
        }
    }
}

void ActionManager::removeAllFor(const Node& target) {
    removeWhere([&target](const Node& node) { return &node == &target; });
}

void ActionManager::removeAllWithin(const Node& subtree) {
    removeWhere([&subtree](const Node& node) { return subtree.contains(node); });
}

int ActionManager::countFor(const Node& target) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.removed && e.target == &target;
    }));
}

void ActionManager::takeOver(ActionManager& other) {
    // Marked entries are left behind and destroyed by the clear below. `other` must be a different
    // manager, since appending to the list being walked would invalidate the loop.
    for (Entry& entry : other.entries_) {
        if (!entry.removed) {
            entries_.push_back(std::move(entry));
        }
    }
    other.entries_.clear();
    other.needsCompaction_ = false;
}

Action* ActionManager::findFor(const Node& target, int tag) const {
    // Searched from the back, so that of several actions with the same tag the one added last is
    // found.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (!it->removed && it->target == &target && it->action->tag() == tag) {
            return it->action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::update(float dt) {
    if (updating_) {
        return;
    }
    const UpdatingPass pass(updating_);
    // Actions started by call-backs during this pass begin with the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].removed || !entries_[i].target->isRunning()) {
            continue;
        }
        // The vector may grow during the step; the action itself stays where it is.
        Action* action = entries_[i].action.get();
        action->step(dt);
        // The entry is looked up by index again, as a reference taken before the step could
        // dangle. It may also have been marked by the step itself.
        if (action->done() && !entries_[i].removed) {
            markRemoved(entries_[i]);
        }
    }
    // compact does nothing while updating_ is set, so the pass has to end first.
    pass.end();
    compact();
}

void ActionManager::compact() {
    if (!needsCompaction_ || updating_) {
        return;
    }
    needsCompaction_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

}  // namespace engine
