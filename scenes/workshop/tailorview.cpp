/*
 * Lets the player try cloths on the table from a paged panel of thumbnails. A touch on a thumbnail
 * stores its tag in clothtag and sends one shared flying cloth from that slot to the table;
 * change_cloth, the flight's last action, then tints the table cloth from clothtag and shows the
 * step arrow. Another cloth can be picked before or after a landing.
 */
#include "workshop/tailorview.h"

#include "common/animations.h"
#include "common/design_space.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "shell/globals.h"
#include "workshop/workshop_background.h"

namespace tinselfit {
namespace {

constexpr const char* kClothPicture = "IORN-pepar.png";
constexpr const char* kThumbnailPicture = "panelcolourcloth.png";
constexpr const char* kButtonSound = "button.mp3";

// Design points, in the order the screen is built.
constexpr engine::Vec2 kWorkTablePoint{381.0f, 592.0f};
constexpr engine::Vec2 kPanelPoint{384.0f, 112.0f};
/// Where the table cloth lies and where every flight ends.
constexpr engine::Vec2 kTableClothPoint{381.0f, 595.0f};
constexpr engine::Vec2 kThreadPoint{387.0f, 850.0f};
constexpr engine::Vec2 kLandingStarsPoint{383.0f, 604.0f};

/// The four places of the panel where thumbnails show, from the left.
constexpr std::array<float, 4> kSlotX{111.0f, 301.0f, 481.0f, 661.0f};
constexpr float kSlotY = 112.0f;
constexpr int kSlotCount = static_cast<int>(kSlotX.size());
constexpr ThumbnailPlaces kThumbnailPlaces{.slotX = kSlotX,
                                           .slotY = kSlotY,
                                           .forwardPoint = kPageForwardPoint,
                                           .backPoint = kPageBackPoint,
                                           .turnSound = kButtonSound};

constexpr int kFlyingClothZ = 10;
constexpr int kLandingStarsZ = 5;
constexpr float kFlightSeconds = 1.0f;
constexpr float kLandingStarsSeconds = 0.3f;

/// Thumbnail slot of cloth `tag`: the slot it shows in on its page.
engine::Vec2 slotDesignPoint(int tag) {
    // Tags start at 1 and must not be lower, or the index would leave the array. Tag 6 gives (6 -
    // 1) % 4 = 1 and so x 301; tag 30 gives 29 % 4 = 1, the same slot.
    return {kSlotX[static_cast<std::size_t>((tag - 1) % kSlotCount)], kSlotY};
}

}  // namespace

void Tailorview::resetState() {
    // Must agree with build, which puts the first page on show.
    clothpage = 0;
}

void Tailorview::build() {
    addWorkshopBackground(*this, windowSize, xScale, yScale);
    addFullScaleSprite("game-wood.png", kWorkTablePoint.x, kWorkTablePoint.y, 0);
    addFullScaleSprite("tailorpanel.png", kPanelPoint.x, kPanelPoint.y, 0);

    tableCloth_ = addFullScaleSprite(kClothPicture, kTableClothPoint.x, kTableClothPoint.y, 0);
    tableCloth_->setVisible(false);
    tableCloth_->setOpacity(255);

    const engine::Vec2 firstSlot = slotDesignPoint(1);
    flyingCloth_ = addFullScaleSprite(kClothPicture, firstSlot.x, firstSlot.y, kFlyingClothZ);
    flyingCloth_->setVisible(false);

    addPageButtons([this] { nextbutton_action(); }, [this] { previousbutton_action(); });

    for (int tag = 1; tag <= kClothCount; ++tag) {
        engine::Sprite* thumbnail = addFullScaleSprite(kThumbnailPicture, 0.0f, 0.0f, 0);
        thumbnail->setTag(tag);
        // Parked out of reach until its page is shown; showFirstPage comes after the loop because
        // the panel it gets needs the whole array filled.
        thumbnail->setPosition(kOffscreen);
        tintWithCloth(*thumbnail, tag);
        thumbnails_[static_cast<std::size_t>(tag - 1)] = thumbnail;
    }
    showFirstPage(panel());

    stepArrow_ = addSprite(kStepArrowPicture, kStepArrowPoint.x, kStepArrowPoint.y, uiScale(),
                           uiScale() * 0.8f, 0);
    stepArrow_->setVisible(false);
    stepArrow_->runAction(wobble());

    addFullScaleSprite("decorationdori.png", kThreadPoint.x, kThreadPoint.y, 0);
    addPanelLight();
}

// Put together afresh for each call from the fixed places and the thumbnails; the page number is
// kept apart, in clothpage.
ThumbnailPanel Tailorview::panel() const {
    return thumbnailPanel(kThumbnailPlaces, thumbnails_);
}

void Tailorview::nextbutton_action() {
    turnPageForward(panel(), clothpage);
}

void Tailorview::previousbutton_action() {
    turnPageBack(panel(), clothpage);
}

void Tailorview::touchBegan() {
    for (int tag = 1; tag <= kClothCount; ++tag) {
        if (touchHits(*thumbnails_[static_cast<std::size_t>(tag - 1)])) {
            flyCloth(tag);
        }
    }
    // The arrow stands in its place from the start, only hidden, so clothplaced keeps a tap there
    // from leaving before a cloth has landed.
    if (clothplaced == 1 && touchHits(*stepArrow_)) {
        audio().playEffect(kButtonSound);
        openNextScreen();
    }
}

void Tailorview::flyCloth(int tag) {
    clothtag = tag;
    audio().playEffect(kButtonSound);
    flyingCloth_->setTexture(kClothPicture);
    const engine::Vec2 slot = slotDesignPoint(tag);
    // Starts each flight at the thumbnail's slot, since the last one left the cloth at the table.
    flyingCloth_->setPosition(designPoint(slot.x, slot.y));
    flyingCloth_->setVisible(true);
    // A flight under way is not cancelled: each one that ends calls change_cloth.
    flyingCloth_->runAction(engine::sequence(
        engine::moveTo(kFlightSeconds, designPoint(kTableClothPoint.x, kTableClothPoint.y)),
        engine::callMember(this, &Tailorview::change_cloth)));
    tintWithCloth(*flyingCloth_, tag);
}

void Tailorview::change_cloth() {
    audio().playEffect("dress apply sound.mp3");
    clothplaced = 1;
    tableCloth_->setVisible(true);
    // Uses the cloth tapped last, not the one that took off for this landing: after taps on 3 and
    // then 7 within a second, the first landing already shows 7.
    tintWithCloth(*tableCloth_, clothtag);
    flyingCloth_->setVisible(false);
    stepArrow_->setVisible(true);

    auto stars = engine::ParticleSystem::create("hair_star.plist");
    stars->setPosition(designPoint(kLandingStarsPoint.x, kLandingStarsPoint.y));
    stars->setScaleX(xScale);
    stars->setScaleY(yScale);
    stars->setDuration(kLandingStarsSeconds);
    // The node takes itself away after its burst, so the class keeps no pointer to it.
    stars->setRemovedWhenFinished(true);
    addChild(std::move(stars), kLandingStarsZ);
}

}  // namespace tinselfit
