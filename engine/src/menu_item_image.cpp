/*
 * Implements a menu item that draws one of up to three pictures according to its enabled and
 * selected state. Pictures named by string come from the current engine's texture cache, so an
 * engine must be installed before those calls. draw asks shownImage for the picture on each call,
 * so a state change shows at the next draw.
 */
#include "engine/engine.h"
#include "engine/menu.h"
#include "engine/sprite.h"

namespace engine {

MenuItemImage::MenuItemImage(HeldPicture normal, HeldPicture pressed, HeldPicture disabled,
                             Callback callback)
    : normal_(std::move(normal)),
      pressed_(std::move(pressed)),
      disabled_(std::move(disabled)),
      callback_(std::move(callback)) {
    setAnchorPoint({0.5f, 0.5f});
    // The size comes from the normal picture alone; without one the content size is left as it
    // was.
    if (normal_) {
        setContentSize(normal_.size());
    }
}

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalPicture,
                                                     const std::string& pressedPicture,
                                                     Callback callback,
                                                     const std::string& disabledPicture) {
    TextureCache& textures = Engine::current().textures();
    return std::make_unique<MenuItemImage>(
        textures.get(normalPicture), textures.get(pressedPicture),
        disabledPicture.empty() ? HeldPicture() : textures.get(disabledPicture),
        std::move(callback));
}

void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Clears a press in progress, so the item does not come back pressed when it is enabled again.
    if (!enabled) {
        selected_ = false;
    }
}

void MenuItemImage::setNormalImage(const std::string& pictureName) {
    setNormalImage(Engine::current().textures().get(pictureName));
}

void MenuItemImage::setPressedImage(const std::string& pictureName) {
    setPressedImage(Engine::current().textures().get(pictureName));
}

void MenuItemImage::setDisabledImage(const std::string& pictureName) {
    setDisabledImage(Engine::current().textures().get(pictureName));
}

// A missing picture falls through to the next choice: a disabled item without a disabled picture
// shows the normal one, unless it is selected and has a pressed one.
Picture MenuItemImage::shownImage() const {
    if (!enabled_ && disabled_) {
        return disabled_.picture();
    }
    if (selected_ && pressed_) {
        return pressed_.picture();
    }
    return normal_.picture();
}

void MenuItemImage::activate() {
    if (enabled_ && callback_) {
        // A copy, so that a call-back that replaces the item's call-back stays alive.
        Callback callback = callback_;
        callback(*this);
    }
}

void MenuItemImage::draw(Renderer& renderer, const Affine& nodeToWorld) const {
    if (const Picture picture = shownImage()) {
        drawPicture(renderer, *this, picture, nodeToWorld, BlendMode::normal());
    }
}

}  // namespace engine
