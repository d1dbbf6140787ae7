/*
 * Runs per-frame updates and delayed one-shot callbacks for nodes, updaters first. Callbacks may
 * add or cancel entries while update() walks the lists, so cancelling only marks an entry as
 * removed, and compact() erases the marked ones once no pass is running. Entries hold plain
 * pointers to their nodes, so a node's entries must be removed before it is destroyed.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/node.h"
#include "time_tolerance.h"
#include "updating_pass.h"

namespace engine {

void Scheduler::scheduleOnce(Node& target, std::function<void()> callback, float delaySeconds,
                             const std::string& key) {
    // A node has at most one live one-shot per key: scheduling again replaces the old callback and
    // restarts its delay.
    unschedule(target, key);
    OneShot entry;
    entry.target = &target;
    entry.key = key;
    entry.callback = std::move(callback);
    entry.delay = std::max(0.0f, delaySeconds);
    oneShots_.push_back(std::move(entry));
}

void Scheduler::cancel(OneShot& entry) {
    entry.removed = true;
    // Frees what the callback captured at once, though the entry itself may stay until the pass
    // ends.
    entry.callback = nullptr;
}

void Scheduler::unschedule(const Node& target, const std::string& key) {
    for (OneShot& entry : oneShots_) {
        if (!entry.removed && entry.target == &target && entry.key == key) {
            cancel(entry);
        }
    }
    compact();
}

bool Scheduler::isScheduled(const Node& target, const std::string& key) const {
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& e) {
        return !e.removed && e.target == &target && e.key == key;
    });
}

void Scheduler::scheduleUpdate(Node& target) {
    const bool already = std::any_of(updaters_.begin(), updaters_.end(), [&](const Updater& u) {
        return !u.removed && u.target == &target;
    });
    if (!already) {
        updaters_.push_back({&target, false});
    }
}

void Scheduler::unscheduleUpdate(const Node& target) {
    for (Updater& entry : updaters_) {
        if (!entry.removed && entry.target == &target) {
            entry.removed = true;
        }
    }
    compact();
}

template <class Matches>
void Scheduler::cancelWhere(Matches matches) {
    for (OneShot& entry : oneShots_) {
        // The removed test comes first because a cancelled entry's node may already be gone.
        if (!entry.removed && matches(*entry.target)) {
            cancel(entry);
        }
    }
    for (Updater& entry : updaters_) {
        if (!entry.removed && matches(*entry.target)) {
            entry.removed = true;
        }
    }
    compact();
}

void Scheduler::removeAllFor(const Node& target) {
    cancelWhere([&target](const Node& node) { return &node == &target; });
}

void Scheduler::removeAllWithin(const Node& subtree) {
    cancelWhere([&subtree](const Node& node) { return subtree.contains(node); });
}

void Scheduler::takeOver(Scheduler& other) {
    for (OneShot& entry : other.oneShots_) {
        if (!entry.removed) {
            // The entry moves with its elapsed time, so a delay goes on where it was instead of
            // starting again.
            oneShots_.push_back(std::move(entry));
        }
    }
    for (const Updater& entry : other.updaters_) {
        if (!entry.removed) {
            updaters_.push_back(entry);
        }
    }
    other.oneShots_.clear();
    other.updaters_.clear();
}

void Scheduler::update(float dt) {
    // An update() called from within a callback does nothing.
    if (updating_) {
        return;
    }
    const UpdatingPass pass(updating_);
    // Entries added by call-backs during this pass start counting with the next frame.
    const std::size_t updaterCount = updaters_.size();
    for (std::size_t i = 0; i < updaterCount; ++i) {
        if (!updaters_[i].removed && updaters_[i].target->isRunning()) {
            updaters_[i].target->update(dt);
        }
    }
    // Counted after the updaters have run, so a one-shot added by a node's update() already
    // receives this frame's dt.
    const std::size_t oneShotCount = oneShots_.size();
    for (std::size_t i = 0; i < oneShotCount; ++i) {
        OneShot& entry = oneShots_[i];
        // Time does not count while the node is not running; the delay resumes later.
        if (entry.removed || !entry.target->isRunning()) {
            continue;
        }
        entry.elapsed += static_cast<double>(dt);
        // With a delay of 0.5 and frames of 0.25, the callback runs in the second frame; a delay
        // of 0 runs in the first.
        if (entry.elapsed + kTimeTolerance >= static_cast<double>(entry.delay)) {
            // The callback is moved out and the entry cancelled before the call, since the
            // callback may schedule more and reallocate the list, leaving `entry` dangling.
            std::function<void()> callback = std::move(entry.callback);
            cancel(entry);
            if (callback) {
                callback();
            }
        }
    }
    // compact() returns early while updating_ is set, so the pass has to end first.
    pass.end();
    compact();
}

void Scheduler::compact() {
    if (updating_) {
        return;
    }
    std::erase_if(oneShots_, [](const OneShot& e) { return e.removed; });
    std::erase_if(updaters_, [](const Updater& e) { return e.removed; });
}

}  // namespace engine
