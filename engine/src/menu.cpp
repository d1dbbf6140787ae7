/*
 * Follows one touch at a time over a menu's items. touchBegan claims a touch that lands on an
 * item, touchMoved shifts the highlight to the item now under it, and touchEnded activates the
 * item under the final point, even if the touch began on another. selectedItem_ does not own its
 * item, so leaving the scene or detaching that item clears it.
 */
#include "engine/menu.h"

#include "window_sized.h"

namespace engine {

Menu::Menu() {
    makeWindowSized(*this);
}

MenuItemImage* Menu::itemAt(Vec2 worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const auto& items = children();
    // Children are kept in drawing order, so walking backwards finds the topmost item first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(it->get());
        if (item != nullptr && item->isVisible() && item->isEnabled() &&
            item->boundingBox().contains(local)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    if (!enabled_ || tracking_) {
        return false;
    }
    MenuItemImage* item = itemAt(touch.location);
    if (item == nullptr) {
        return false;
    }
    tracking_ = true;
    trackedTouch_ = touch.id;
    selectedItem_ = item;
    item->select();
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    if (!isTracking(touch.id)) {
        return;
    }
    MenuItemImage* item = itemAt(touch.location);
    if (item == selectedItem_) {
        return;
    }
    // selectedItem_ is null while the tracked touch is off every item.
    if (selectedItem_ != nullptr) {
        selectedItem_->unselect();
    }
    selectedItem_ = item;
    if (item != nullptr) {
        item->select();
    }
}

void Menu::touchEnded(const Touch& touch) {
    if (!isTracking(touch.id)) {
        return;
    }
    // Tracking ends before activation, so the call-back finds nothing highlighted and the menu
    // ready for a new touch.
    stopTracking();
    if (MenuItemImage* item = itemAt(touch.location)) {
        item->activate();
    }
}

void Menu::touchCancelled(const Touch& touch) {
    if (isTracking(touch.id)) {
        stopTracking();
    }
}

void Menu::onChildDetached(Node& child) {
    if (&child == selectedItem_) {
        // The detached child is still alive here, so it can be unselected before the pointer is
        // dropped; tracking itself goes on.
        dropSelection();
    }
}

void Menu::onExit() {
    Node::onExit();
    stopTracking();
}

void Menu::stopTracking() {
    tracking_ = false;
    dropSelection();
}

void Menu::dropSelection() {
    if (selectedItem_ != nullptr) {
        selectedItem_->unselect();
        selectedItem_ = nullptr;
    }
}

}  // namespace engine
