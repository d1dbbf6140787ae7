#include "front/hello_world.h"

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "common/animations.h"
#include "common/design_space.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/render_texture.h"
#include "shell/demo_class.h"
#include "shell/game_log.h"
#include "shell/globals.h"
#include "shell/reproducible_run.h"

namespace tinselfit {
namespace {

constexpr float kSlideInSeconds = 1.0f;

constexpr const char* kMusic = "bg_sound1.mp3";
constexpr const char* kPanelSound = "other button.mp3";
constexpr const char* kPlaySound = "button.mp3";
/// The volume of sound on; 0 is sound off.
constexpr float kSoundOnVolume = 10.0f;

constexpr const char* kSettingsButtonPicture = "setting-button.png";
constexpr const char* kSoundOnPicture = "sound-on button.png";
constexpr const char* kSoundOffPicture = "sound-off-button.png";
constexpr const char* kShareButtonPicture = "share_button.png";
constexpr const char* kRedLightPicture = "red-button.png";
constexpr const char* kGreenLightPicture = "green-button.png";
constexpr const char* kSnowDescription = "santasnowpartical.plist";

constexpr int kSettingsTag = 1000;
constexpr int kSoundTag = 1002;
constexpr int kShareTag = 1003;

// One-shot schedules of the layer.
constexpr const char* kEnabledPanelKey = "EnabledPanel";
constexpr const char* kTouchEnableKey = "TouchEnable";
constexpr const char* kMoreDelayKey = "More_delay";
constexpr const char* kShareSheetKey = "Open_Share_Sheet";

/// Where the light and the play button sit, in design space.
constexpr engine::Vec2 kLightPoint{125.0f, 426.0f};
constexpr engine::Vec2 kPlayButtonPoint{128.0f, 425.0f};
constexpr int kSnowZ = 5;

/// The panel menu's design point, and where its three buttons rest in the menu's space.
constexpr engine::Vec2 kPanelMenuPoint{0.0f, 270.0f};
constexpr engine::Vec2 kPanelButtonHome{60.0f, 600.0f};
constexpr int kPanelMenuZ = 101;
/// The panel buttons are drawn at 0.8 of the window's vertical scale.
constexpr float kPanelButtonFlattening = 0.8f;
/// Design units between two buttons of the open panel.
constexpr float kPanelButtonGap = 15.0f;
constexpr float kPanelSlideSeconds = 1.0f;
/// Seconds until the sound and share buttons work after the panel opened / after a share.
constexpr float kPanelOpenDelay = 1.0f;
constexpr float kShareLockSeconds = 2.0f;
constexpr float kMoreButtonDelay = 0.5f;
/// The share picture is drawn in this many bands of rows, one a frame, each copied out of the
/// renderer in the frame after its own, so that no frame pays the rasterizer for more than a
/// small part of a second screen, nor waits for it.
constexpr int kSharePictureBands = 6;
/// In a reproducible run the host is told of the share picture this many frames after the one
/// that handed it to the writer, the drawing thread waiting there for the write if it must:
/// long enough for a write to end on an ordinary machine, so that the wait is rarely felt.
constexpr int kReproducibleShareFrames = 10;

/// How a picture of the menu is scaled.
enum class Fit {
    /// xScale by yScale: it fills its region.
    Full,
    /// uiScale on both axes.
    Ui,
    /// uiScale wide, uiScale x 0.8 high.
    UiFlattened,
};

/// The pictures a share moves out of the shared picture and back; the layer holds them.
enum class MovedOnShare { None, Light, PlayButton };

using IdleAnimation = std::unique_ptr<engine::Action> (*)(float uiScale);

std::unique_ptr<engine::Action> turnCircle(float) {
    return engine::repeatForever(engine::rotateBy(5.0f, 150.0f));
}

std::unique_ptr<engine::Action> swingSign(float) {
    return wobble();
}

std::unique_ptr<engine::Action> blinkLight(float) {
    return engine::repeatForever(engine::animate({kRedLightPicture, kGreenLightPicture}, 1.0f));
}

std::unique_ptr<engine::Action> pulsePlayButton(float uiScale) {
    return engine::repeatForever(
        engine::sequence(engine::scaleTo(1.0f, uiScale * 1.1f), engine::scaleTo(1.0f, uiScale)));
}

struct MenuPicture {
    const char* picture;
    engine::Vec2 point;
    Fit fit;
    int z;
    /// nullptr: the picture stays still.
    IdleAnimation idle;
    MovedOnShare movedOnShare;
};

constexpr engine::Vec2 kCentre{384.0f, 512.0f};

// In drawing order: among equal z, a later picture draws on top.
constexpr std::array<MenuPicture, 9> kMenuPictures{{
    {"downbackground1.png", kCentre, Fit::Full, 2, nullptr, MovedOnShare::None},
    {"maincircle.png", kCentre, Fit::Full, 1, turnCircle, MovedOnShare::None},
    {"background-sky-2.png", kCentre, Fit::Full, 0, nullptr, MovedOnShare::None},
    {"santa-character.png", {498.0f, 366.0f}, Fit::Full, 10, nullptr, MovedOnShare::None},
    {"santa.png", {412.0f, 858.0f}, Fit::Full, 10, nullptr, MovedOnShare::None},
    {"dressupbutton.png", {238.0f, 760.0f}, Fit::Ui, 11, nullptr, MovedOnShare::None},
    {"dressupname.png", {238.0f, 625.0f}, Fit::Full, 10, swingSign, MovedOnShare::None},
    {kRedLightPicture, kLightPoint, Fit::UiFlattened, 10, blinkLight, MovedOnShare::Light},
    {"play-button.png", kPlayButtonPoint, Fit::Ui, 11, pulsePlayButton, MovedOnShare::PlayButton},
}};

}  // namespace

void HelloWorld::build() {
    const float ui = uiScale();
    for (const MenuPicture& row : kMenuPictures) {
        const float scaleX = row.fit == Fit::Full ? xScale : ui;
        const float scaleY = row.fit == Fit::Full ? yScale : row.fit == Fit::Ui ? ui : ui * 0.8f;
        engine::Sprite* sprite =
            addSprite(row.picture, row.point.x, row.point.y, scaleX, scaleY, row.z);
        if (row.idle != nullptr) {
            sprite->runAction(row.idle(ui));
        }
        if (row.movedOnShare == MovedOnShare::Light) {
            light = sprite;
        } else if (row.movedOnShare == MovedOnShare::PlayButton) {
            playButton = sprite;
        }
    }
    auto snow = engine::ParticleSystem::create(kSnowDescription);
    snow->setPosition(windowSize.width, windowSize.height);
    snow->setScaleX(xScale);
    snow->setScaleY(yScale);
    addChild(std::move(snow), kSnowZ);
}

void HelloWorld::finishBuild() {
    create_SettingPanel();
}

void HelloWorld::create_SettingPanel() {
    const auto makeButton = [this](const char* picture) {
        auto item = engine::MenuItemImage::create(
            picture, picture,
            [this](engine::MenuItemImage& tapped) { ActionOnSettingPanel(tapped); });
        item->setPosition(kPanelButtonHome);
        return item;
    };
    auto menu = std::make_unique<engine::Menu>();
    // The settings button goes in last so that it draws on top of the other two.
    soundButton = menu->addItem(makeButton(kSoundOnPicture), 0, kSoundTag);
    shareButton = menu->addItem(makeButton(kShareButtonPicture), 0, kShareTag);
    settingsButton = menu->addItem(makeButton(kSettingsButtonPicture), 0, kSettingsTag);
    for (engine::MenuItemImage* button : {settingsButton, soundButton, shareButton}) {
        resetPanelScales(*button);
    }
    menu->setPosition(designPoint(kPanelMenuPoint.x, kPanelMenuPoint.y));
    panelMenu = addChild(std::move(menu), kPanelMenuZ);

    showSoundState();
    if (sound_On_Off == 1) {
        audio().playBackgroundMusic(kMusic, true);
    }
    DisabledPanel();
    panelOpen = 0;
}

void HelloWorld::ActionOnSettingPanel(engine::MenuItemImage& item) {
    switch (item.tag()) {
        case kSettingsTag:
            if (panelOpen == 0) {
                openPanel();
            } else {
                closePanel();
            }
            break;
        case kSoundTag:
            switchSound();
            break;
        case kShareTag:
            share();
            break;
        default:
            break;
    }
}

void HelloWorld::openPanel() {
    playPanelSound();
    panelOpen = 1;
    DisabledPanel();
    unschedule(kEnabledPanelKey);
    scheduleOnce([this] { EnabledPanel(); }, kPanelOpenDelay, kEnabledPanelKey);
    // The share button works a second from now; its touch then finds its target made.
    prepareSharePicture();
    const std::array<engine::MenuItemImage*, 2> row{soundButton, shareButton};
    for (std::size_t i = 1; i <= row.size(); ++i) {
        engine::MenuItemImage& button = *row[i - 1];
        button.stopAllActions();
        resetPanelScales(button);
        const float step = button.boundingBox().size.width + kPanelButtonGap;
        const engine::Vec2 destination{settingsButton->position().x + static_cast<float>(i) * step,
                                       settingsButton->position().y};
        button.runAction(engine::easeBackOut(engine::moveTo(kPanelSlideSeconds, destination)));
    }
}

void HelloWorld::closePanel() {
    unschedule(kEnabledPanelKey);
    playPanelSound();
    panelOpen = 0;
    if (!sharePictureDrawn) {
        sharePicture.reset();
    }
    for (engine::MenuItemImage* button : {soundButton, shareButton}) {
        button->stopAllActions();
        resetPanelScales(*button);
        button->setEnabled(false);
        button->runAction(engine::moveTo(kPanelSlideSeconds, kPanelButtonHome));
    }
}

void HelloWorld::switchSound() {
    playPanelSound();
    engine::AudioEngine& sound = audio();
    if (sound_On_Off == 1) {
        sound_On_Off = 0;
        sound.setBackgroundMusicVolume(0.0f);
        sound.setEffectsVolume(0.0f);
    } else {
        sound_On_Off = 1;
        sound.setBackgroundMusicVolume(kSoundOnVolume);
        sound.setEffectsVolume(kSoundOnVolume);
    }
    showSoundState();
}

void HelloWorld::share() {
    demoClass::AISPromotion_HideMoreButton();
    DisabledPanel();
    scheduleOnce([this] { EnabledPanel(); }, kShareLockSeconds, kEnabledPanelKey);
    scheduleOnce([this] { More_delay(); }, kMoreButtonDelay, kMoreDelayKey);
    setTouchEnabled(false);
    scheduleOnce([this] { TouchEnable(); }, kShareLockSeconds, kTouchEnableKey);
    audio().playEffect(kPanelSound);
    // Pictures on screen stay: their sprites hold them.
    engine::Engine::current().textures().removeAll();
    drawSharePicture();
    // The next band in the frame after this touch's, which rasterizes the first with itself.
    scheduleOnce([this] { scheduleOnce([this] { drawSharePictureBand(); }, 0.0f, kShareSheetKey); },
                 0.0f, kShareSheetKey);
}

HelloWorld::~HelloWorld() {
    if (sharePictureDrawn) {
        engine::logf(engine::LogLevel::Warn, kGameLogTag,
                     "the main menu was left before its share picture was read back: %s is not "
                     "written and the host is not asked to share it",
                     kSharePictureFile);
    } else if (sharesBeingWritten > 0) {
        engine::logf(engine::LogLevel::Warn, kGameLogTag,
                     "the main menu was left while %s was being written: the host is not asked "
                     "to share it",
                     kSharePictureFile);
    }
}

void HelloWorld::drawSharePictureBand() {
    switch (sharePicture->drawNextBand()) {
        case engine::RenderTexture::Bands::Drawing:
            scheduleOnce([this] { drawSharePictureBand(); }, 0.0f, kShareSheetKey);
            return;
        case engine::RenderTexture::Bands::Lost:
            engine::logf(engine::LogLevel::Warn, kGameLogTag,
                         "the share picture went with the graphics context before it was read "
                         "back: %s is not written and the host is not asked to share it",
                         kSharePictureFile);
            sharePictureDrawn = false;
            if (panelOpen == 0) {
                sharePicture.reset();
            }
            return;
        case engine::RenderTexture::Bands::Done:
            // Every band was copied out a frame after it was drawn; what is left, the turn
            // upright, the encoding and the write, is done on the picture-writing thread.
            writeSharePicture();
            return;
    }
}

void HelloWorld::prepareSharePicture() {
    if (!sharePicture) {
        sharePicture = std::make_unique<engine::RenderTexture>(
            engine::Engine::current().renderer(),
            static_cast<int>(windowSize.width / kDesignWidth * kDesignWidth),
            static_cast<int>(windowSize.height / kDesignHeight * kDesignHeight));
    }
}

void HelloWorld::drawSharePicture() {
    prepareSharePicture();
    light->setPosition(kFarOffscreen);
    playButton->setPosition(kFarOffscreen);
    HideSettingPanel();
    // The layer is the scene's only child, drawn by itself without the shrink that the ad bar
    // gives the running scene: the picture shows the menu whole, as the finished cloth does.
    // It is the menu of this moment, drawn a band a frame from now on.
    sharePicture->drawInBands(*this, kSharePictureBands);
    sharePicture->drawNextBand();
    sharePictureDrawn = true;
    ShowSettingPanel();
    light->setPosition(designPoint(kLightPoint.x, kLightPoint.y));
    playButton->setPosition(designPoint(kPlayButtonPoint.x, kPlayButtonPoint.y));
}

void HelloWorld::writeSharePicture() {
    // The file is replaced whole.
    const std::shared_future<bool> written = engine::writePngFileAtomicLater(
        sharePicture->readImageLater(),
        engine::Engine::current().files().writablePath() + kSharePictureFile,
        engine::WritePace::Unhurried);
    sharePictureDrawn = false;
    ++sharesBeingWritten;
    // The target stays for the next share while the panel is open.
    if (panelOpen == 0) {
        sharePicture.reset();
    }
    if (isReproducibleRun()) {
        handSharePictureAtFixedFrame(written, kReproducibleShareFrames);
        return;
    }
    handSharePictureWhenWritten(written);
}

void HelloWorld::handSharePictureAtFixedFrame(const std::shared_future<bool>& written,
                                              int framesLeft) {
    // The host is told in the same frame however long the write takes on this machine: the
    // drawing thread waits for it there.
    scheduleOnce(
        [this, written, framesLeft] {
            if (framesLeft > 1) {
                handSharePictureAtFixedFrame(written, framesLeft - 1);
                return;
            }
            written.wait();
            handSharePictureWhenWritten(written);
        },
        0.0f, kShareSheetKey);
}

void HelloWorld::handSharePictureWhenWritten(const std::shared_future<bool>& written) {
    // The host reads the file it is told about, so it is told once the write has ended: in the
    // first frame after that.
    if (written.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        scheduleOnce([this, written] { handSharePictureWhenWritten(written); }, 0.0f,
                     kShareSheetKey);
        return;
    }
    --sharesBeingWritten;
    // A failed write is logged by the writer; the host is asked to share all the same.
    if (written.get()) {
        gameLog("Image Captured Successfully");
    }
    demoClass::Open_Share_Sheet();
}

void HelloWorld::playPanelSound() {
    engine::AudioEngine& sound = audio();
    sound.stopEffect(lastPanelSound);
    lastPanelSound = sound.playEffect(kPanelSound);
}

void HelloWorld::showSoundState() {
    const char* picture = sound_On_Off == 1 ? kSoundOnPicture : kSoundOffPicture;
    soundButton->setNormalImage(picture);
    soundButton->setPressedImage(picture);
}

void HelloWorld::resetPanelScales(engine::MenuItemImage& button) {
    for (engine::MenuItemImage* each : {settingsButton, soundButton, shareButton}) {
        each->setScaleX(windowSize.width / kDesignWidth);
    }
    button.setScaleY(windowSize.height / kDesignHeight * kPanelButtonFlattening);
}

void HelloWorld::ShowSettingPanel() {
    for (engine::MenuItemImage* button : {settingsButton, soundButton, shareButton}) {
        button->setVisible(true);
    }
}

void HelloWorld::HideSettingPanel() {
    for (engine::MenuItemImage* button : {settingsButton, soundButton, shareButton}) {
        button->setVisible(false);
    }
}

void HelloWorld::EnabledPanel() {
    soundButton->setEnabled(true);
    shareButton->setEnabled(true);
}

void HelloWorld::DisabledPanel() {
    soundButton->setEnabled(false);
    shareButton->setEnabled(false);
}

void HelloWorld::TouchEnable() {
    setTouchEnabled(true);
}

void HelloWorld::More_delay() {
    demoClass::AISPromotion_ShowMoreButton();
}

void HelloWorld::touchBegan() {
    if (touchHits(*playButton)) {
        audio().playEffect(kPlaySound);
        director().replaceSceneSlideInFromRight(nextScreen(), kSlideInSeconds);
    }
}

void HelloWorld::touchEnded() {
    playButton->runAction(engine::scaleTo(1.0f, uiScale()));
}

}  // namespace tinselfit
