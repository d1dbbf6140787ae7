#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/touch.h"

namespace engine {

/// The fingers that are down: where each was last and who holds it. It turns the host's
/// touches (view coordinates) into the touches that layers and menus receive, each with its
/// previous location; it knows nothing of nodes.
class TouchTracker {
  public:
    /// More fingers than any device reports; touches beyond this many at once are ignored.
    static constexpr std::size_t kMaxTouches = 32;

    /// Who receives a touch's events after it began.
    enum class Holder { Layers, Menu };
    struct Held {
        Touch touch;
        Holder holder = Holder::Layers;
    };
    /// What a beginning touch brings: the touch still down with the same id, which the host
    /// will never end and so is to be cancelled, and the new touch unless too many are down.
    struct Beginning {
        std::optional<Held> replaced;
        std::optional<Touch> touch;
    };

    /// `toDrawing` maps view coordinates to drawing coordinates, as the director does now.
    explicit TouchTracker(std::function<Vec2(Vec2)> toDrawing);

    /// A touch begins; its holder is given with `holdBy` once the caller has chosen it.
    Beginning begin(const TouchInput& input);
    /// The holder of the touch `id` that began last (Layers until said otherwise).
    void holdBy(int id, Holder holder);
    /// A tracked touch moves; nothing for a touch that is not down.
    std::optional<Held> move(const TouchInput& input);
    /// A tracked touch ends or is cancelled, and is forgotten; nothing for one not down.
    std::optional<Held> end(const TouchInput& input);
    /// Forgets every touch (a new scene hears none of the old one's).
    void clear() { down_.clear(); }
    std::size_t size() const { return down_.size(); }

  private:
    struct Down {
        Touch touch;
        Holder holder = Holder::Layers;
    };
    std::vector<Down>::iterator find(int id);
    /// The event's touch, with the previous location, and `down` updated to it.
    Touch follow(Down& down, const TouchInput& input) const;

    std::function<Vec2(Vec2)> toDrawing_;
    std::vector<Down> down_;
    bool limitWarned_ = false;
};

}  // namespace engine
