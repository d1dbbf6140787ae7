#include <algorithm>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/scene.h"

namespace engine {
namespace {

/// More fingers than any device reports; ids beyond this many at once are ignored.
constexpr std::size_t kMaxActiveTouches = 32;

/// Whether a hidden node's subtree is walked.
enum class HiddenSubtrees { Skipped, Walked };

/// Every node of type Wanted in the subtree of `node`, in drawing order: the children below z 0,
/// the node itself, then the other children.
template <class Wanted>
void collectInDrawingOrder(Node& node, HiddenSubtrees hidden, std::vector<Wanted*>& found) {
    if (hidden == HiddenSubtrees::Skipped && !node.isVisible()) {
        return;
    }
    const auto& children = node.children();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->zOrder() < 0; ++i) {
        collectInDrawingOrder(*children[i], hidden, found);
    }
    if (auto* wanted = dynamic_cast<Wanted*>(&node)) {
        found.push_back(wanted);
    }
    for (; i < children.size(); ++i) {
        collectInDrawingOrder(*children[i], hidden, found);
    }
}

/// The menus that can take a touch: hidden subtrees take none.
std::vector<Menu*> menusInDrawingOrder(Node& root) {
    std::vector<Menu*> menus;
    collectInDrawingOrder(root, HiddenSubtrees::Skipped, menus);
    return menus;
}

std::vector<Layer*> layersInDrawingOrder(Node& root) {
    std::vector<Layer*> layers;
    collectInDrawingOrder(root, HiddenSubtrees::Walked, layers);
    return layers;
}

}  // namespace

void Director::touchesBegan(const std::vector<TouchInput>& touches) {
    deliver(Phase::Began, touches);
}

void Director::touchesMoved(const std::vector<TouchInput>& touches) {
    deliver(Phase::Moved, touches);
}

void Director::touchesEnded(const std::vector<TouchInput>& touches) {
    deliver(Phase::Ended, touches);
}

void Director::touchesCancelled(const std::vector<TouchInput>& touches) {
    deliver(Phase::Cancelled, touches);
}

void Director::deliver(Phase phase, const std::vector<TouchInput>& inputs) {
    // During a slide no touch reaches either scene; touches that began then stay unheard.
    if (!running_ || incoming_ || inputs.empty()) {
        return;
    }
    std::vector<Menu*> menus = menusInDrawingOrder(*running_);
    // Topmost first.
    std::reverse(menus.begin(), menus.end());

    std::vector<Touch> forLayers;
    // Touches a new one with the same id replaced: the layers hear them cancelled first.
    std::vector<Touch> replacedForLayers;
    for (const TouchInput& input : inputs) {
        const Vec2 location = convertToGL(input.viewPoint);
        auto active = std::find_if(activeTouches_.begin(), activeTouches_.end(),
                                   [&](const ActiveTouch& t) { return t.id == input.id; });
        if (phase == Phase::Began) {
            if (active != activeTouches_.end()) {
                // The host reused a live id: the old touch never ends, so it is cancelled.
                const Touch replaced{active->id, active->viewPoint, active->location,
                                     active->location};
                const bool replacedByMenu = active->byMenu;
                activeTouches_.erase(active);
                if (replacedByMenu) {
                    deliverToMenu(Phase::Cancelled, menus, replaced);
                } else {
                    replacedForLayers.push_back(replaced);
                }
            }
            if (activeTouches_.size() >= kMaxActiveTouches) {
                if (!touchLimitWarned_) {
                    touchLimitWarned_ = true;
                    logf(LogLevel::Warn, "engine", "more than %zu touches at once: extra ignored",
                         kMaxActiveTouches);
                }
                continue;
            }
            const Touch touch{input.id, input.viewPoint, location, location};
            bool byMenu = false;
            for (Menu* menu : menus) {
                if (menu->isRunning() && menu->touchBegan(touch)) {
                    byMenu = true;
                    break;
                }
            }
            activeTouches_.push_back({input.id, input.viewPoint, location, byMenu});
            if (!byMenu) {
                forLayers.push_back(touch);
            }
            continue;
        }
        if (active == activeTouches_.end()) {
            continue;
        }
        const Touch touch{input.id, input.viewPoint, location, active->location};
        active->viewPoint = input.viewPoint;
        active->location = location;
        const bool byMenu = active->byMenu;
        if (phase == Phase::Ended || phase == Phase::Cancelled) {
            activeTouches_.erase(active);
        }
        if (byMenu) {
            deliverToMenu(phase, menus, touch);
        } else {
            forLayers.push_back(touch);
        }
    }

    deliverToLayers(Phase::Cancelled, replacedForLayers);
    deliverToLayers(phase, forLayers);
    destroyDeferred();
}

void Director::deliverToMenu(Phase phase, const std::vector<Menu*>& menus, const Touch& touch) {
    const auto trackingIn = [&touch](const std::vector<Menu*>& candidates) -> Menu* {
        for (Menu* menu : candidates) {
            if (menu->isTracking(touch.id)) {
                return menu;
            }
        }
        return nullptr;
    };
    if (Menu* menu = trackingIn(menus)) {
        switch (phase) {
            case Phase::Began:
                break;
            case Phase::Moved:
                menu->touchMoved(touch);
                break;
            case Phase::Ended:
                menu->touchEnded(touch);
                break;
            case Phase::Cancelled:
                menu->touchCancelled(touch);
                break;
        }
        return;
    }
    if (phase != Phase::Ended && phase != Phase::Cancelled) {
        return;
    }
    // A menu hidden while it held the touch lets go of it without a tap, so that it works again
    // once it is shown.
    std::vector<Menu*> hiddenToo;
    collectInDrawingOrder(*running_, HiddenSubtrees::Walked, hiddenToo);
    if (Menu* menu = trackingIn(hiddenToo)) {
        menu->touchCancelled(touch);
    }
}

void Director::deliverToLayers(Phase phase, const std::vector<Touch>& touches) {
    if (touches.empty() || !running_) {
        return;
    }
    for (Layer* layer : layersInDrawingOrder(*running_)) {
        // A handler before this one may have taken it out or switched it off.
        if (!layer->isRunning() || !layer->isTouchEnabled()) {
            continue;
        }
        switch (phase) {
            case Phase::Began:
                layer->onTouchesBegan(touches);
                break;
            case Phase::Moved:
                layer->onTouchesMoved(touches);
                break;
            case Phase::Ended:
                layer->onTouchesEnded(touches);
                break;
            case Phase::Cancelled:
                layer->onTouchesCancelled(touches);
                break;
        }
    }
}

void Director::backKey() {
    if (!running_) {
        return;
    }
    for (Layer* layer : layersInDrawingOrder(*running_)) {
        if (layer->isRunning() && layer->isBackKeyEnabled()) {
            layer->onBackKey();
        }
    }
    destroyDeferred();
}

}  // namespace engine
