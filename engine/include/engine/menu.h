#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/picture_pool.h"
#include "engine/touch.h"

namespace engine {

/// A button made of pictures: the normal look, the pressed look while a finger holds it, and an
/// optional disabled look. Its anchor point is its centre and its size the normal picture's.
class MenuItemImage : public Node {
  public:
    using Callback = std::function<void(MenuItemImage& item)>;

    MenuItemImage(HeldPicture normal, HeldPicture pressed, HeldPicture disabled, Callback callback);
    /// Pictures through the installed engine's texture cache; an empty disabled name means none.
    static std::unique_ptr<MenuItemImage> create(const std::string& normalPicture,
                                                 const std::string& pressedPicture,
                                                 Callback callback,
                                                 const std::string& disabledPicture = {});

    /// A disabled item is passed over by touches: they reach what lies below it.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// True while a finger holds it (it shows the pressed look).
    bool isSelected() const { return selected_; }

    /// Picture swaps keep the item's size.
    void setNormalImage(HeldPicture picture) { normal_ = std::move(picture); }
    void setPressedImage(HeldPicture picture) { pressed_ = std::move(picture); }
    void setDisabledImage(HeldPicture picture) { disabled_ = std::move(picture); }
    void setNormalImage(const std::string& pictureName);
    void setPressedImage(const std::string& pictureName);
    void setDisabledImage(const std::string& pictureName);
    Picture normalImage() const { return normal_.picture(); }
    Picture pressedImage() const { return pressed_.picture(); }
    /// The picture drawn now: disabled, pressed or normal.
    Picture shownImage() const;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// Runs the call-back when the item is enabled.
    void activate();
    void select() { selected_ = true; }
    void unselect() { selected_ = false; }

  protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld) const override;

  private:
    HeldPicture normal_;
    HeldPicture pressed_;
    HeldPicture disabled_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// Holds menu items (its MenuItemImage children) and takes the touches that begin on them before
/// any layer sees those touches. Its position is its bottom-left corner, (0, 0) by default; its
/// items are placed in its space. One touch at a time: the touch that began on an item shows that
/// item pressed, the pressed look follows the finger over the menu's items, and lifting the finger
/// on an item runs that item's call-back. A touch that is cancelled, or that ends while the menu
/// is hidden, lets go of the item without running it.
class Menu : public Node {
  public:
    Menu();

    MenuItemImage* addItem(std::unique_ptr<MenuItemImage> item, int z = 0, int tag = Node::kNoTag) {
        return addChild(std::move(item), z, tag);
    }

    /// A disabled menu takes no touches.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// The topmost enabled, visible item under `worldPoint` (drawing coordinates), or nullptr.
    MenuItemImage* itemAt(Vec2 worldPoint) const;

    // Touch routing, called by the director.
    /// True when the menu takes the touch (it began on one of its items).
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(const Touch& touch);
    /// True while the menu holds the touch `touchId`.
    bool isTracking(int touchId) const { return tracking_ && trackedTouch_ == touchId; }

  protected:
    void onChildDetached(Node& child) override;
    void onExit() override;

  private:
    /// Lets go of the tracked touch and of the pressed look.
    void stopTracking();
    /// The pressed item, if any, shows its normal look again and is forgotten.
    void dropSelection();

    bool enabled_ = true;
    bool tracking_ = false;
    int trackedTouch_ = 0;
    MenuItemImage* selectedItem_ = nullptr;
};

}  // namespace engine
