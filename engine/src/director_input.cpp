#include <algorithm>
#include <optional>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/scene.h"

namespace engine {
namespace {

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
    // Touches a new one with the same id replaced: the layers hear them cancelled first.
    std::vector<Touch> replacedForLayers;
    std::vector<Touch> forLayers;
    for (const TouchInput& input : inputs) {
        std::optional<TouchTracker::Held> held;
        if (phase == Phase::Began) {
            held = beginTouch(input, menus, replacedForLayers);
        } else {
            held = phase == Phase::Moved ? touches_.move(input) : touches_.end(input);
        }
        if (held && held->holder == TouchTracker::Holder::Layers) {
            forLayers.push_back(held->touch);
        } else if (held && phase != Phase::Began) {
            deliverToMenu(phase, menus, held->touch);
        }
    }
    deliverToLayers(Phase::Cancelled, replacedForLayers);
    deliverToLayers(phase, forLayers);
    destroyDeferred();
}

std::optional<TouchTracker::Held> Director::beginTouch(const TouchInput& input,
                                                       const std::vector<Menu*>& menus,
                                                       std::vector<Touch>& replacedForLayers) {
    const TouchTracker::Beginning beginning = touches_.begin(input);
    // The host reused a live id: the old touch never ends, so it is cancelled, and a menu that
    // held it is free for the new one.
    if (const auto& replaced = beginning.replaced) {
        if (replaced->holder == TouchTracker::Holder::Menu) {
            deliverToMenu(Phase::Cancelled, menus, replaced->touch);
        } else {
            replacedForLayers.push_back(replaced->touch);
        }
    }
    if (!beginning.touch) {
        return std::nullopt;
    }
    TouchTracker::Holder holder = TouchTracker::Holder::Layers;
    for (Menu* menu : menus) {
        if (menu->isRunning() && menu->touchBegan(*beginning.touch)) {
            holder = TouchTracker::Holder::Menu;
            break;
        }
    }
    touches_.holdBy(input.id, holder);
    return TouchTracker::Held{*beginning.touch, holder};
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
