/*
 * Runs what screens have in common, steered by a constant row: set-up, touches, the back key and
 * the way to another screen. setUp stores the row and then calls init, which runs the derived
 * scene's hooks between fixed steps, so the row must be stored before the rest can work. Touch
 * callbacks first record the point in two coordinate spaces and then call the scene's hook, which
 * can test nodes with touchHits. Leaving a screen builds a fresh scene from the row it leads to
 * and replaces the running one.
 */
#include "common/scene_frame.h"

#include "common/design_space.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "shell/demo_class.h"
#include "shell/game_log.h"
#include "shell/google_analytics.h"

namespace tinselfit {
namespace {

constexpr const char* kLevelHomePicture = "setting_home.png";
constexpr int kLevelHomeTag = 1001;
constexpr int kLevelHomeZ = 100;
constexpr float kLevelHomeX = 90.0f;
constexpr float kLevelHomeY = 850.0f;

}  // namespace

void reportFailedSetUp(std::string_view className) {
    // The length is passed with the text because a string_view need not end in a null character.
    engine::logf(engine::LogLevel::Error, "Scene", "set-up of %.*s failed; its scene is empty",
                 static_cast<int>(className.size()), className.data());
}

bool SceneFrameBase::setUp(const ScreenRow& row) {
    row_ = &row;
    return init();
}

bool SceneFrameBase::init() {
    // A failure here ends set-up before the row is read or a hook runs; create() then drops the
    // layer.
    if (!Layer::init()) {
        return false;
    }
    const SceneFrameValues& values = row_->frame;
    if (!values.analyticsScreen.empty()) {
        GoogleAnalytics::sendScreen(std::string(values.analyticsScreen));
    }
    setBackKeyEnabled(true);
    // Must come before build(), so that the scene's fields hold their starting values while its
    // nodes are made.
    resetState();
    if (values.fullScreenAd) {
        demoClass::ShowFullScreenAd();
    }
    setTouchEnabled(true);
    // The scales start at 0 and designPoint() and uiScale() multiply by them, so they must be set
    // before build(). A window 2048 high gives yScale 2048 * 0.0009765625 = 2.
    windowSize = director().windowSize();
    xScale = windowSize.width / kDesignWidth;
    yScale = windowSize.height * kInverseDesignHeight;
    if (values.logsTouches) {
        gameLog("width : %f", static_cast<double>(windowSize.width));
        gameLog("height : %f", static_cast<double>(windowSize.height));
    }
    // The host is told once in either case; this flag only decides on which side of build() that
    // happens.
    const bool hostFirst = values.hostCalls == HostCallsAtSetUp::HideMoreButtonFirst;
    if (hostFirst) {
        tellHost();
    }
    build();
    if (!hostFirst) {
        tellHost();
    }
    finishBuild();
    if (values.levelHomeButton) {
        // levelHomeButton and levelHomeMenu stay null until here, so build() and finishBuild()
        // cannot use them.
        addLevelHomeButton();
    }
    return true;
}

void SceneFrameBase::tellHost() const {
    switch (row_->frame.hostCalls) {
        case HostCallsAtSetUp::HideMoreButtonFirst:
            demoClass::AISPromotion_HideMoreButton();
            break;
        case HostCallsAtSetUp::MainScreen:
            demoClass::AISPromotion_ShowHomeScreenPopup(true);
            demoClass::AISPromotion_ShowMoreButton();
            break;
        case HostCallsAtSetUp::NotMainScreen:
            demoClass::AISPromotion_ShowHomeScreenPopup(false);
            demoClass::AISPromotion_HideMoreButton();
            break;
    }
}

void SceneFrameBase::addLevelHomeButton() {
    // The extra 0.8 flattens the button: where both window scales are 1, it is drawn at full width
    // and four fifths of its height.
    levelHomeButton = addButton(
        kLevelHomePicture, kLevelHomeX, kLevelHomeY, windowSize.width / kDesignWidth,
        windowSize.height / kDesignHeight * 0.8f, kLevelHomeZ, [this] { method_level(); },
        kLevelHomeTag);
    // The cast holds because addButton() puts the item straight into a new engine::Menu.
    levelHomeMenu = static_cast<engine::Menu*>(levelHomeButton->parent());
}

void SceneFrameBase::method_level() {
    if (levelHomeButton != nullptr) {
        levelHomeButton->setEnabled(false);
    }
    // Stopping comes first; in the other order the button's own sound would be cut off as well.
    audio().stopAllEffects();
    audio().playEffect("other button.mp3");
    setTouchEnabled(false);
    setBackKeyEnabled(false);
    openHome();
}

void SceneFrameBase::onBackKey() {
    // A null home marks a screen from which the back key hands over to the host; openHome() must
    // not be reached with it.
    if (row_->home == nullptr) {
        demoClass::getInstance();
        return;
    }
    openHome();
}

// Dereferences home without a test, so a row that turns levelHomeButton on must also name a home.
void SceneFrameBase::openHome() const {
    director().replaceScene(makeScreen(*row_->home));
}

// The row's next must not be null, so only a screen that leads on to another may call this or
// openNextScreen().
std::unique_ptr<engine::Scene> SceneFrameBase::nextScreen() const {
    return makeScreen(*row_->next);
}

void SceneFrameBase::openNextScreen() const {
    director().replaceScene(nextScreen());
}

// The set must hold at least one touch, since front() of an empty vector is undefined. Both points
// are refreshed together, so a hook never sees one from an earlier touch.
void SceneFrameBase::takeTouch(const std::vector<engine::Touch>& touches, bool log) {
    lastTouchInDrawing = touches.front().location;
    lastTouchPoint = convertToNodeSpace(lastTouchInDrawing);
    // Moves pass false for log, so a drag does not fill the log with a line for each step.
    if (log && row_->frame.logsTouches) {
        gameLog("--->  X : %3.0f  Y : %3.0f", static_cast<double>(lastTouchInDrawing.x),
                static_cast<double>(lastTouchInDrawing.y));
    }
}

void SceneFrameBase::onTouchesBegan(const std::vector<engine::Touch>& touches) {
    takeTouch(touches, true);
    touchBegan();
}

void SceneFrameBase::onTouchesMoved(const std::vector<engine::Touch>& touches) {
    takeTouch(touches, false);
    touchMoved();
}

void SceneFrameBase::onTouchesEnded(const std::vector<engine::Touch>& touches) {
    takeTouch(touches, true);
    touchEnded();
}

bool SceneFrameBase::touchHits(const engine::Node& node) const {
    const engine::Node* parent = node.parent();
    // A bounding box is in the parent's space, so the touch is converted to that space first; a
    // node without a parent is compared with the drawing point as it is.
    const engine::Vec2 point =
        parent != nullptr ? parent->convertToNodeSpace(lastTouchInDrawing) : lastTouchInDrawing;
    return node.boundingBox().contains(point);
}

engine::Sprite* SceneFrameBase::addSprite(const std::string& picture, float x, float y,
                                          float scaleX, float scaleY, int z) {
    auto sprite = engine::Sprite::create(picture);
    sprite->setPosition(designPoint(x, y));
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    // Ownership passes to the layer here; the returned pointer only borrows the sprite.
    return addChild(std::move(sprite), z);
}

engine::Sprite* SceneFrameBase::addFullScaleSprite(const std::string& picture, float x, float y,
                                                   int z) {
    return addSprite(picture, x, y, xScale, yScale, z);
}

engine::Sprite* SceneFrameBase::addUiScaleSprite(const std::string& picture, float x, float y,
                                                 int z) {
    return addSprite(picture, x, y, uiScale(), uiScale(), z);
}

engine::MenuItemImage* SceneFrameBase::addButton(const std::string& picture, float x, float y,
                                                 float scaleX, float scaleY, int z,
                                                 std::function<void()> onTap, int tag) {
    // The wrapper drops the item argument, so handlers take no parameters, and it keeps its own
    // copy of onTap for later taps.
    auto item = engine::MenuItemImage::create(
        picture, picture, [onTap = std::move(onTap)](engine::MenuItemImage&) { onTap(); });
    item->setScaleX(scaleX);
    item->setScaleY(scaleY);
    auto menu = std::make_unique<engine::Menu>();
    // The menu carries the position and the item the scale, so moving a button later means moving
    // its parent, as placeButton() does.
    menu->setPosition(designPoint(x, y));
    // The item goes in while this function still holds the menu; after the move into addChild()
    // the local pointer is empty.
    engine::MenuItemImage* placed = menu->addItem(std::move(item), 0, tag);
    addChild(std::move(menu), z);
    return placed;
}

engine::Director& SceneFrameBase::director() {
    return engine::Engine::current().director();
}

engine::AudioEngine& SceneFrameBase::audio() {
    return engine::Engine::current().audio();
}

}  // namespace tinselfit
