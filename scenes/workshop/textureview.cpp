#include "workshop/textureview.h"

#include <functional>
#include <string>
#include <utility>

#include "common/animations.h"
#include "common/design_space.h"
#include "common/numbered_name.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/render_texture.h"
#include "shell/game_log.h"
#include "shell/globals.h"
#include "workshop/cloth_catalogue.h"
#include "workshop/workshop_background.h"

namespace tinselfit {
namespace {

constexpr const char* kButtonSound = "button.mp3";
constexpr const char* kClothBasePicture = "grayscal texture.png";
constexpr engine::Vec2 kClothPoint{384.0f, 578.0f};

/// The three places of the panel where thumbnails show, from the left.
constexpr std::array<float, 3> kSlotX{121.0f, 390.0f, 645.0f};
constexpr float kSlotY = 112.0f;
constexpr ThumbnailPlaces kThumbnailPlaces{.slotX = kSlotX,
                                           .slotY = kSlotY,
                                           .forwardPoint = kPageForwardPoint,
                                           .backPoint = kPageBackPoint,
                                           .turnSound = kButtonSound};

constexpr int kPegZ = 11;
constexpr int kClothZ = 10;
constexpr int kThumbnailZ = 1;

std::string thumbnailPicture(int texture) {
    return numberedName("panel_cloth_texture (%d).png", texture);
}

std::string texturePicture(int texture) {
    return numberedName("santa cloth texture (%d).png", texture);
}

}  // namespace

void textureview::resetState() {
    texturepage = 0;
}

void textureview::build() {
    addWorkshopBackground(*this, windowSize, xScale, yScale);
    addFullScaleSprite("clothrope.png", 382.0f, 770.0f, 0);
    addFullScaleSprite("newclip1.png", 288.0f, 707.0f, kPegZ);
    addFullScaleSprite("clip2.png", 428.0f, 722.0f, kPegZ);
    addFullScaleSprite("tailorpanel.png", 384.0f, 112.0f, 0);
    addFullScaleSprite("decorationdori.png", 387.0f, 850.0f, 0);
    addPanelLight();

    clothBase_ = addFullScaleSprite(kClothBasePicture, kClothPoint.x, kClothPoint.y, kClothZ);
    tintWithCloth(*clothBase_, clothtag);
    textureOverlay_ = addFullScaleSprite(kClothBasePicture, kClothPoint.x, kClothPoint.y, kClothZ);
    textureOverlay_->setVisible(false);
    clothTop_ = addFullScaleSprite("uper santa cloth texture (1).png", kClothPoint.x, kClothPoint.y,
                                   kClothZ);

    addPageButtons([this] { nextbutton_action(); }, [this] { previousbutton_action(); });

    for (int texture = 1; texture <= kTextureCount; ++texture) {
        engine::Sprite* thumbnail =
            addFullScaleSprite(thumbnailPicture(texture), 0.0f, 0.0f, kThumbnailZ);
        thumbnail->setTag(texture);
        thumbnail->setPosition(kOffscreen);
        thumbnails_[static_cast<std::size_t>(texture - 1)] = thumbnail;
    }

    stepArrow_ = addSprite(kStepArrowPicture, kStepArrowPoint.x, kStepArrowPoint.y, uiScale(),
                           uiScale() * 0.8f, 0);

    showFirstPage(panel());
    stepArrow_->runAction(wobble());
}

ThumbnailPanel textureview::panel() const {
    return thumbnailPanel(kThumbnailPlaces, thumbnails_);
}

void textureview::nextbutton_action() {
    turnPageForward(panel(), texturepage);
}

void textureview::previousbutton_action() {
    turnPageBack(panel(), texturepage);
}

void textureview::touchBegan() {
    // Shown thumbnails never overlap and parked ones are out of reach: at most one is hit.
    for (int texture = 1; texture <= kTextureCount; ++texture) {
        if (touchHits(*thumbnails_[static_cast<std::size_t>(texture - 1)])) {
            chooseTexture(texture);
        }
    }
    if (touchHits(*stepArrow_)) {
        // Sprites keep their pictures; the dress-up scene starts with an empty cache.
        engine::Engine::current().textures().removeAll();
        screenshot();
        audio().playEffect(kButtonSound);
        openNextScreen();
    }
}

void textureview::chooseTexture(int texture) {
    audio().playEffect("dress apply sound.mp3");
    gameLog("clothopt=%d", texture);
    textureOverlay_->setVisible(true);
    // The overlay keeps its place, size and drawing order; only its picture changes.
    textureOverlay_->setTexture(texturePicture(texture));
}

void textureview::screenshot() {
    engine::Engine& engine = engine::Engine::current();
    const engine::Size window = director().windowSize();
    engine::RenderTexture target(engine.renderer(), static_cast<int>(window.width),
                                 static_cast<int>(window.height));
    // Each layer with its own transform only, so a scene shrunk for the ad bar does not reach
    // the picture.
    target.begin({0, 0, 0, 0});
    target.draw(*clothBase_);
    target.draw(*textureOverlay_);
    target.draw(*clothTop_);
    std::function<engine::Image()> picture = target.readImageLater();

    const std::string folder = engine.files().writablePath();
    gameLog("file path=%s", folder.c_str());
    // Turned upright, encoded, written to a temporary file, synced and renamed on the
    // picture-writing thread while the dress-up scene is built; its reader waits for the whole
    // file, and wears the default suit if the write fails (logged by the writer) rather than a
    // stale picture.
    engine::writePngFileAtomicLater(std::move(picture), folder + kFinishedClothFile);
    cloth_pass = 1;
    gameLog("clothpass=%d", cloth_pass);
}

}  // namespace tinselfit
