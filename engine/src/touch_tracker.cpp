/*
 * Follows touches from begin() through move() to end(), matched by id, each with its last place
 * and its holder. A touch starts with Holder::Layers until holdBy() names another. Ids that are
 * not tracked, such as those refused over the limit, get an empty answer from move() and end().
 */
#include "engine/touch_tracker.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"

namespace engine {

TouchTracker::TouchTracker(std::function<Vec2(Vec2)> toDrawing)
    : toDrawing_(std::move(toDrawing)) {}

std::vector<TouchTracker::Down>::iterator TouchTracker::find(int id) {
    return std::find_if(down_.begin(), down_.end(),
                        [id](const Down& down) { return down.touch.id == id; });
}

TouchTracker::Beginning TouchTracker::begin(const TouchInput& input) {
    Beginning beginning;
    if (const auto old = find(input.id); old != down_.end()) {
        const Touch& last = old->touch;
        // Previous and current location are both the last one known, so the replaced touch reports
        // no movement.
        beginning.replaced =
            Held{{last.id, last.viewLocation, last.location, last.location}, old->holder};
        down_.erase(old);
    }
    // Checked after the erase, so a reused id gives up its place first and still fits when the
    // list was full.
    if (down_.size() >= kMaxTouches) {
        if (!limitWarned_) {
            limitWarned_ = true;
            logf(LogLevel::Warn, "engine", "more than %zu touches at once: extra ignored",
                 kMaxTouches);
        }
        return beginning;
    }
    const Vec2 location = toDrawing_(input.viewPoint);
    const Touch touch{input.id, input.viewPoint, location, location};
    down_.push_back({touch, Holder::Layers});
    beginning.touch = touch;
    return beginning;
}

void TouchTracker::holdBy(int id, Holder holder) {
    if (const auto down = find(id); down != down_.end()) {
        down->holder = holder;
    }
}

// Copies the old location into the result before overwriting it: a touch at x 10 that moves to 14
// reports 14 with previous 10.
Touch TouchTracker::follow(Down& down, const TouchInput& input) const {
    const Vec2 location = toDrawing_(input.viewPoint);
    const Touch touch{input.id, input.viewPoint, location, down.touch.location};
    down.touch.viewLocation = input.viewPoint;
    down.touch.location = location;
    return touch;
}

std::optional<TouchTracker::Held> TouchTracker::move(const TouchInput& input) {
    const auto down = find(input.id);
    if (down == down_.end()) {
        return std::nullopt;
    }
    return Held{follow(*down, input), down->holder};
}

std::optional<TouchTracker::Held> TouchTracker::end(const TouchInput& input) {
    const auto down = find(input.id);
    if (down == down_.end()) {
        return std::nullopt;
    }
    const Held held{follow(*down, input), down->holder};
    down_.erase(down);
    return held;
}

}  // namespace engine
