#include "dressup/dreesupview.h"

#include <optional>
#include <string>

#include "common/animations.h"
#include "common/button_place.h"
#include "common/design_space.h"
#include "common/numbered_name.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "shell/game_log.h"
#include "shell/globals.h"

namespace tinselfit {
namespace {

constexpr const char* kButtonSound = "dress up button sound.mp3";
constexpr const char* kApplySound = "dress apply sound.mp3";
constexpr const char* kDefaultSuitPicture = "tinselfit_cloth_ipad (1).png";
constexpr const char* kSparkleDescription = "dressuppartical.plist";
constexpr const char* kBackgroundButtonPicture = "background-button.png";
/// Posted after the graphics device has been rebuilt, before the next frame.
constexpr const char* kGraphicsRebuiltNotification = "event_come_to_foreground";

// Design points and z values, in the order the scene is built.
constexpr engine::Vec2 kCharacterPoint{369.0f, 498.0f};
constexpr engine::Vec2 kStripPanelSetUpPoint{2000000.0f, 20000000.0f};
constexpr engine::Vec2 kCategoryPanelPoint{683.0f, 562.0f};
/// The character, both panels and the close control.
constexpr int kCharacterAndPanelsZ = 5;
/// The workshop suit is not scaled: the finished cloth is a window-sized picture whose cloth
/// lands on the character's body when it is centred here.
constexpr engine::Vec2 kWorkshopSuitPoint{372.0f, 429.0f};
constexpr int kWorkshopSuitZ = 5;
constexpr int kFlyingItemZ = 50;
constexpr engine::Vec2 kDownArrowPoint{595.0f, 398.0f};
constexpr engine::Vec2 kUpArrowPoint{595.0f, 727.0f};
constexpr engine::Vec2 kUpArrowSetUpPoint{20000000.0f, 2000000.0f};
constexpr float kPanelButtonX = 690.0f;
constexpr int kBackgroundButtonPage = 1;
constexpr float kBackgroundButtonY = 310.0f;
constexpr engine::Vec2 kStripForwardArrowSetUpPoint{20000000.0f, 20000000.0f};
constexpr engine::Vec2 kStripBackArrowSetUpPoint{2000000.0f, 20000000.0f};
constexpr int kButtonZ = 25;
constexpr int kThumbnailZ = 6;
constexpr float kThumbnailScale = 0.7f;

/// Where the category panel's buttons and arrows wait while the other page shows.
constexpr engine::Vec2 kPanelButtonParkedPoint{200000.0f, 2000000.0f};
constexpr engine::Vec2 kPanelArrowParkedPoint{200000.0f, 200000.0f};

constexpr float kFlightSeconds = 0.5f;
constexpr int kSparkleZ = 15;
constexpr float kSparkleSeconds = 0.5f;

/// The worn sprites in drawing order; the workshop suit goes just before the suit's.
constexpr std::array<int, kCategoryCount> kWornBuildOrder{5, 2, 1, 4, 6, 3, 7};
/// The flying items in drawing order.
constexpr std::array<int, kCategoryCount> kFlyingBuildOrder{1, 5, 2, 4, 6, 3, 7};

const DressUpCategory& categoryWithCode(int code) {
    return kDressUpCategories[static_cast<std::size_t>(code - 1)];
}

}  // namespace

void Dreesupview::resetState() {
    categorypage = 0;
    nextbg = 0;
}

void Dreesupview::build() {
    backdrop_.build(*this, windowSize, xScale, yScale, [this] { bg7_animationrepeate(); });
    addFullScaleSprite("new_shadow_character.png", kCharacterPoint.x, kCharacterPoint.y,
                       kCharacterAndPanelsZ);
    engine::Sprite* stripPanel = addFullScaleSprite("newpanal.png", kStripPanelSetUpPoint.x,
                                                    kStripPanelSetUpPoint.y, kCharacterAndPanelsZ);
    addFullScaleSprite("button-panel.png", kCategoryPanelPoint.x, kCategoryPanelPoint.y,
                       kCharacterAndPanelsZ);
    engine::Sprite* closeControl =
        addFullScaleSprite("panel-cancle-button.png", 0.0f, 0.0f, kCharacterAndPanelsZ);
    closeControl->setPosition(kOffscreen);
    buildWornSprites();

    for (int code : kFlyingBuildOrder) {
        const DressUpCategory& flown = categoryWithCode(code);
        const engine::Vec2 slot = ItemStrip::slotPoint(1);
        engine::Sprite* flying =
            addFullScaleSprite(numberedName(flown.flyingPicture, 1), slot.x, slot.y, kFlyingItemZ);
        flying->setVisible(false);
        flyingItems_[static_cast<std::size_t>(code - 1)] = flying;
    }

    buildCategoryPanel();
    buildItemStrip(stripPanel, closeControl);
}

void Dreesupview::buildWornSprites() {
    for (int code : kWornBuildOrder) {
        const DressUpCategory& worn = categoryWithCode(code);
        if (code == kSuitCode) {
            workshopSuit_ = addChild(makeWorkshopSuit(), kWorkshopSuitZ);
        }
        engine::Sprite* sprite =
            addFullScaleSprite(numberedName(worn.wornPicture, worn.wornItemAtSetUp),
                               worn.wornPlace.x, worn.wornPlace.y, worn.wornZ);
        // The catalogue suit waits for the first suit landing.
        sprite->setVisible(code != kSuitCode);
        wornSprites_[static_cast<std::size_t>(code - 1)] = sprite;
    }
}

std::unique_ptr<engine::Sprite> Dreesupview::makeWorkshopSuit() {
    engine::HeldPicture cloth = cloth_pass == 1 ? readFinishedCloth() : engine::HeldPicture();
    wearsFinishedCloth_ = static_cast<bool>(cloth);
    std::unique_ptr<engine::Sprite> suit = cloth
                                               ? std::make_unique<engine::Sprite>(std::move(cloth))
                                               : engine::Sprite::create(kDefaultSuitPicture);
    suit->setPosition(designPoint(kWorkshopSuitPoint.x, kWorkshopSuitPoint.y));
    return suit;
}

engine::HeldPicture Dreesupview::readFinishedCloth() {
    engine::Engine& engine = engine::Engine::current();
    const std::string path = engine.files().writablePath() + kFinishedClothFile;
    // Waits for the texture step's write. A failed one leaves an older file or none: the
    // default suit is worn rather than a stale cloth. Read afresh every visit and kept out of
    // the picture cache, so that a cloth saved since an earlier visit is never hidden by that
    // visit's picture. Once drawn it lives in the device's copy alone.
    engine::HeldPicture cloth;
    if (engine::waitForPictureWrite(path)) {
        cloth = engine.pictures().readFile(path);
    }
    if (!cloth) {
        engine::logf(engine::LogLevel::Warn, kGameLogTag,
                     "cannot read the finished cloth %s: wearing the default suit", path.c_str());
        return {};
    }
    engine.textures().removeUnused();
    return cloth;
}

void Dreesupview::onEnter() {
    SceneFrame::onEnter();
    engine::Engine::current().notifications().addObserver(
        this, kGraphicsRebuiltNotification, [this](void*) { wearFinishedClothAgain(); });
}

void Dreesupview::onExit() {
    engine::Engine::current().notifications().removeObserver(this, kGraphicsRebuiltNotification);
    SceneFrame::onExit();
}

void Dreesupview::wearFinishedClothAgain() {
    // Hidden for good once a catalogue suit has landed: never drawn, never read again.
    if (!wearsFinishedCloth_ || !workshopSuit_->isVisible()) {
        return;
    }
    // The device's copy went with the lost context. Read now, before any frame draws it, a
    // cloth that can no longer be read is swapped for the default suit, as on a first read,
    // rather than drawn as a placeholder stretched over the whole scene.
    engine::HeldPicture cloth = readFinishedCloth();
    wearsFinishedCloth_ = static_cast<bool>(cloth);
    if (!cloth) {
        cloth = engine::Engine::current().textures().get(kDefaultSuitPicture);
    }
    workshopSuit_->setContentSize(cloth.size());
    workshopSuit_->setTexture(std::move(cloth));
}

void Dreesupview::buildCategoryPanel() {
    downArrow_ = addButton("down-button.png", kDownArrowPoint.x, kDownArrowPoint.y, uiScale(),
                           uiScale(), kButtonZ, [this] { nextbutton_action(); });
    upArrow_ = addButton("up-button.png", kUpArrowSetUpPoint.x, kUpArrowSetUpPoint.y, uiScale(),
                         uiScale(), kButtonZ, [this] { previousbutton_action(); });
    for (const DressUpCategory& shown : kDressUpCategories) {
        engine::MenuItemImage* button =
            addButton(shown.buttonPicture, kPanelButtonX, shown.panelY, uiScale(), uiScale(),
                      kButtonZ, [this, handler = shown.buttonHandler] { (this->*handler)(); });
        panelButtons_[static_cast<std::size_t>(shown.code - 1)] = {button, shown.panelPage,
                                                                   shown.panelY};
    }
    backgroundButton_ = addButton(kBackgroundButtonPicture, kPanelButtonX, kBackgroundButtonY,
                                  uiScale(), uiScale(), kButtonZ, [this] { bgbtn_action(); });
    panelButtons_.back() = {backgroundButton_, kBackgroundButtonPage, kBackgroundButtonY};
    for (const PanelButton& entry : panelButtons_) {
        if (entry.page != 0) {
            placeButton(*entry.button, kPanelButtonParkedPoint);
        }
    }
}

void Dreesupview::buildItemStrip(engine::Sprite* panel, engine::Sprite* closeControl) {
    ItemStrip::Pieces pieces;
    pieces.panel = panel;
    pieces.closeControl = closeControl;
    pieces.forwardArrow = addButton("panel_next_button.png", kStripForwardArrowSetUpPoint.x,
                                    kStripForwardArrowSetUpPoint.y, uiScale(), uiScale(), kButtonZ,
                                    [this] { itemnextbutton_action(); });
    pieces.backArrow =
        addButton("panel_prev_button.png", kStripBackArrowSetUpPoint.x, kStripBackArrowSetUpPoint.y,
                  uiScale(), uiScale(), kButtonZ, [this] { itempreviousbutton_action(); });
    for (const DressUpCategory& shown : kDressUpCategories) {
        std::vector<engine::Sprite*>& thumbnails =
            pieces.thumbnails[static_cast<std::size_t>(shown.code - 1)];
        for (int item = 1; item <= shown.items; ++item) {
            engine::Sprite* thumbnail = addFullScaleSprite(
                numberedName(shown.thumbnailPicture, item), 0.0f, 0.0f, kThumbnailZ);
            thumbnail->setPosition(kOffscreen);
            // The uniform scale replaces the region scale.
            thumbnail->setScale(uiScale() * kThumbnailScale);
            thumbnail->setTag(item);
            thumbnails.push_back(thumbnail);
        }
    }
    strip_ = ItemStrip(std::move(pieces), xScale, yScale);
}

void Dreesupview::touchBegan() {
    if (const DressUpCategory* open = findCategory(category)) {
        // Parked thumbnails are out of reach; should two shown ones both be hit, each flies
        // in turn and the later one wins.
        for (engine::Sprite* thumbnail : strip_.thumbnailsOf(*open)) {
            if (touchHits(*thumbnail)) {
                flyItem(*open, thumbnail->tag());
            }
        }
    }
    if (touchHits(*strip_.pieces().closeControl)) {
        audio().playEffect(kButtonSound);
        closeStrip();
    }
}

void Dreesupview::flyItem(const DressUpCategory& flown, int item) {
    chosenitemOf(flown) = item;
    if (flown.tapLogLine != nullptr) {
        gameLog("%s", numberedName(flown.tapLogLine, item).c_str());
    }
    audio().playEffect(kButtonSound);
    engine::Sprite& flying = flyingItem(flown);
    flying.setTexture(numberedName(flown.flyingPicture, item));
    const engine::Vec2 slot = ItemStrip::slotPoint(item);
    flying.setPosition(designPoint(slot.x, slot.y));
    flying.setVisible(true);
    // A flight already in the air is not stopped: both land, and each landing wears the item
    // chosen last.
    flying.runAction(engine::sequence(
        engine::moveTo(kFlightSeconds, designPoint(flown.flightTarget.x, flown.flightTarget.y)),
        engine::callMember(this, flown.landingHandler)));
}

void Dreesupview::land(int code) {
    const DressUpCategory& landed = categoryWithCode(code);
    if (code == kSuitCode) {
        // For the rest of the visit the catalogue suit is worn instead.
        workshopSuit_->setVisible(false);
        wornSprite(landed).setVisible(true);
    }
    audio().playEffect(kApplySound);
    flyingItem(landed).setVisible(false);
    const int item = chosenitemOf(landed);
    gameLog("%s", numberedName(landed.landingLogLine, item).c_str());
    wornSprite(landed).setTexture(numberedName(landed.wornPicture, item));

    auto sparkle = engine::ParticleSystem::create(kSparkleDescription);
    sparkle->setPosition(designPoint(landed.sparklePoint.x, landed.sparklePoint.y));
    sparkle->setScaleX(xScale);
    sparkle->setScaleY(yScale);
    sparkle->setDuration(kSparkleSeconds);
    // Each landing adds one; it goes once its last particle has died, so none pile up.
    sparkle->setRemovedWhenFinished(true);
    addChild(std::move(sparkle), kSparkleZ);
}

void Dreesupview::change_tshirt() {
    land(1);
}
void Dreesupview::change_pent() {
    land(2);
}
void Dreesupview::change_cap() {
    land(3);
}
void Dreesupview::change_gift() {
    land(4);
}
void Dreesupview::change_shose() {
    land(5);
}
void Dreesupview::change_mustach() {
    land(6);
}
void Dreesupview::change_gogals() {
    land(7);
}

void Dreesupview::openCategory(int code) {
    engine::MenuItemImage& button = *panelButtons_[static_cast<std::size_t>(code - 1)].button;
    button.runAction(pulse(uiScale()));
    audio().playEffect(kButtonSound);
    category = code;
    const DressUpCategory& opened = categoryWithCode(code);
    itempageOf(opened) = 0;
    strip_.open(opened);
}

void Dreesupview::clothbtn_action() {
    openCategory(1);
}
void Dreesupview::pentbtn_action() {
    openCategory(2);
}
void Dreesupview::capbtn_action() {
    openCategory(3);
}
void Dreesupview::giftbtn_action() {
    openCategory(4);
}
void Dreesupview::shosebtn_action() {
    openCategory(5);
}
void Dreesupview::mustachebtn_action() {
    openCategory(6);
}
void Dreesupview::gogalsbtn_action() {
    openCategory(7);
}

void Dreesupview::closeStrip() {
    strip_.close();
    flyingItem(categoryWithCode(kSuitCode)).setVisible(false);
}

void Dreesupview::layOutCategoryPanel() {
    for (const PanelButton& entry : panelButtons_) {
        if (entry.page == categorypage) {
            placeButton(*entry.button, designPoint(kPanelButtonX, entry.y));
        } else {
            placeButton(*entry.button, kPanelButtonParkedPoint);
        }
    }
}

void Dreesupview::nextbutton_action() {
    downArrow_->runAction(pulse(uiScale()));
    categorypage += 1;
    if (categorypage == 1) {
        audio().playEffect(kButtonSound);
        placeButton(*upArrow_, designPoint(kUpArrowPoint.x, kUpArrowPoint.y));
        placeButton(*downArrow_, kPanelArrowParkedPoint);
        layOutCategoryPanel();
    } else if (categorypage > 1) {
        categorypage = 1;
    }
}

void Dreesupview::previousbutton_action() {
    upArrow_->runAction(pulse(uiScale()));
    categorypage -= 1;
    if (categorypage == 0) {
        audio().playEffect(kButtonSound);
        placeButton(*downArrow_, designPoint(kDownArrowPoint.x, kDownArrowPoint.y));
        placeButton(*upArrow_, kPanelArrowParkedPoint);
        layOutCategoryPanel();
    } else if (categorypage < 0) {
        categorypage = 0;
    }
}

void Dreesupview::itemnextbutton_action() {
    strip_.pieces().forwardArrow->runAction(pulse(uiScale()));
    const DressUpCategory* open = findCategory(category);
    if (open == nullptr) {
        return;
    }
    // The counter keeps a value past the last page; the arrow is parked there.
    const int page = ++itempageOf(*open);
    if (page >= 1 && page <= open->lastPage()) {
        audio().playEffect(kButtonSound);
        if (page == 1) {
            strip_.showBackArrow();
        }
        if (page == open->lastPage()) {
            strip_.parkForwardArrowOnLastPage(*open);
        }
        strip_.showPage(*open, page);
    }
}

void Dreesupview::itempreviousbutton_action() {
    strip_.pieces().backArrow->runAction(pulse(uiScale()));
    const DressUpCategory* open = findCategory(category);
    if (open == nullptr) {
        return;
    }
    const int page = --itempageOf(*open);
    if (page >= 0 && page <= open->lastPage() - 1) {
        audio().playEffect(kButtonSound);
        if (page == 0) {
            strip_.parkBackArrowOnFirstPage();
        }
        if (page == open->lastPage() - 1) {
            strip_.showForwardArrow();
        }
        strip_.showPage(*open, page);
    }
}

void Dreesupview::bgbtn_action() {
    backgroundButton_->runAction(pulse(uiScale()));
    audio().playEffect(kApplySound);
    const BackgroundRow& row = kBackgrounds[static_cast<std::size_t>(nextbg)];
    (this->*row.handler)();
    nextbg = row.nextbgAfter;
    closeStrip();
}

void Dreesupview::showBackground(int background) {
    if (const BackgroundRow* row = findBackground(background)) {
        backdrop_.show(*row);
    }
}

void Dreesupview::first_bganimation() {
    showBackground(1);
}
void Dreesupview::second_bganimation() {
    showBackground(2);
}
void Dreesupview::forth_bganimation() {
    showBackground(4);
}
void Dreesupview::fifth_bganimation() {
    showBackground(5);
}
void Dreesupview::six_bganimation() {
    showBackground(6);
}
void Dreesupview::seven_bganimation() {
    showBackground(7);
}
void Dreesupview::eight_bganimation() {
    showBackground(8);
}

void Dreesupview::bg7_animationrepeate() {
    backdrop_.restartCrossing();
}

}  // namespace tinselfit
