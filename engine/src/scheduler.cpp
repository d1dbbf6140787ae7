#include "engine/scheduler.h"

#include <algorithm>

#include "engine/node.h"
#include "time_tolerance.h"
#include "updating_pass.h"

namespace engine {

Scheduler::~Scheduler() {
    for (OneShot& entry : oneShots_) {
        if (!entry.removed) {
            cancel(entry);
        }
    }
    for (Updater& entry : updaters_) {
        if (!entry.removed) {
            entry.removed = true;
            --entry.target->scheduleCount_;
        }
    }
}

void Scheduler::scheduleOnce(Node& target, std::function<void()> callback, float delaySeconds,
                             const std::string& key) {
    unschedule(target, key);
    OneShot entry;
    entry.target = &target;
    entry.key = key;
    entry.callback = std::move(callback);
    entry.delay = std::max(0.0f, delaySeconds);
    oneShots_.push_back(std::move(entry));
    ++target.scheduleCount_;
}

void Scheduler::cancel(OneShot& entry) {
    entry.removed = true;
    entry.callback = nullptr;
    --entry.target->scheduleCount_;
}

void Scheduler::unschedule(Node& target, const std::string& key) {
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
        ++target.scheduleCount_;
    }
}

void Scheduler::unscheduleUpdate(Node& target) {
    for (Updater& entry : updaters_) {
        if (!entry.removed && entry.target == &target) {
            entry.removed = true;
            --target.scheduleCount_;
        }
    }
    compact();
}

void Scheduler::removeAllFor(Node& target) {
    for (OneShot& entry : oneShots_) {
        if (!entry.removed && entry.target == &target) {
            cancel(entry);
        }
    }
    unscheduleUpdate(target);
}

void Scheduler::update(float dt) {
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
    const std::size_t oneShotCount = oneShots_.size();
    for (std::size_t i = 0; i < oneShotCount; ++i) {
        OneShot& entry = oneShots_[i];
        if (entry.removed || !entry.target->isRunning()) {
            continue;
        }
        entry.elapsed += static_cast<double>(dt);
        if (entry.elapsed + kTimeTolerance >= static_cast<double>(entry.delay)) {
            std::function<void()> callback = std::move(entry.callback);
            cancel(entry);
            if (callback) {
                callback();
            }
        }
    }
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
