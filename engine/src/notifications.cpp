/*
 * Delivers named messages to registered handlers, in the order they were added. Entries live in
 * one list, and each gets an id from a rising counter, which lets post() recognise an entry after
 * handlers have changed the list. The observer pointer is only compared, as a key for removal. An
 * observer must be removed before whatever its handler uses goes away.
 */
#include "engine/notifications.h"

#include <algorithm>

namespace engine {

// Duplicates are not merged: the same observer added twice under one name is called twice for each
// post.
void Notifications::addObserver(const void* observer, const std::string& name, Handler handler) {
    entries_.push_back({nextId_++, observer, name, std::move(handler)});
}

void Notifications::removeObserver(const void* observer, const std::string& name) {
    std::erase_if(entries_,
                  [&](const Entry& e) { return e.observer == observer && e.name == name; });
}

void Notifications::removeAllObservers(const void* observer) {
    std::erase_if(entries_, [&](const Entry& e) { return e.observer == observer; });
}

void Notifications::post(const std::string& name, void* object) {
    // Handlers may add or remove observers: walk a snapshot of ids and skip removed ones.
    std::vector<std::uint64_t> ids;
    for (const Entry& e : entries_) {
        if (e.name == name) {
            ids.push_back(e.id);
        }
    }
    for (std::uint64_t id : ids) {
        // Searches again for each id, since an earlier handler may have erased entries or made the
        // vector reallocate. An observer added during the post is not in ids and waits for the
        // next one.
        const auto it = std::find_if(entries_.begin(), entries_.end(),
                                     [&](const Entry& e) { return e.id == id; });
        if (it == entries_.end() || !it->handler) {
            continue;
        }
        // Runs a copy, because a handler that removes its own observer would otherwise destroy
        // itself while running.
        Handler handler = it->handler;
        handler(object);
    }
}

int Notifications::observerCount(const std::string& name) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const Entry& e) { return e.name == name; }));
}

}  // namespace engine
