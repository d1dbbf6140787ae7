/*
 * Steps a bottle through five taps by table lookup. touchBegan finds the kSprayTaps row for
 * spraystep, sets the step to 0 and starts a spray or a two-leg move, whose last action is the
 * row's callback; that callback sets the next step and, after a spray, uncovers one wet patch. The
 * fifth callback sends the bottle off to the right, and nextstep_action then opens the next screen
 * without a tap.
 */
#include "workshop/sprayview.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "shell/globals.h"
#include "workshop/cloth_catalogue.h"

namespace tinselfit {
namespace {

constexpr const char* kBottleRestPicture = "sprayanimation1.png";
constexpr float kSprayFrameSeconds = 0.2f;
constexpr float kMoveLegSeconds = 1.0f;

/// What one tap on the bottle does while `spraystep` has the row's value: spray, or move in two
/// legs (design points), then call `then`.
struct SprayTap {
    int spraystep;
    // Picks the branch in touchBegan; a spraying row leaves both legs zero, and they are not read.
    bool sprays;
    engine::Vec2 firstLeg;
    engine::Vec2 secondLeg;
    void (Sprayview::*then)();
};

// clang-format off
constexpr std::array kSprayTaps{
//           spraystep sprays  first leg         second leg        then
    SprayTap{1,        true,   {},               {},               &Sprayview::water_animation1},
    SprayTap{2,        false,  {437.0f, 849.0f}, {594.0f, 551.0f}, &Sprayview::water_animation_2},
    SprayTap{3,        true,   {},               {},               &Sprayview::water_animation3},
    SprayTap{4,        false,  {411.0f, 191.0f}, {500.0f, 416.0f}, &Sprayview::water_animation4},
    SprayTap{5,        true,   {},               {},               &Sprayview::water_animation5},
};
// clang-format on

}  // namespace

void Sprayview::resetState() {
    // build reads these for the patches, so they must be set before it runs.
    wetPatchOpacity = {255, 255, 255};
}

void Sprayview::build() {
    addWorkbench();
    addWorkbenchCloth("IORN-pepar.png");

    // Starts right of the screen and slides in; it takes its first tap while still sliding.
    bottle_ = addFullScaleSprite(kBottleRestPicture, 900.0f, 505.0f, 0);
    spraystep = 1;
    bottle_->runAction(engine::moveTo(1.0f, designPoint(404.0f, 579.0f)));

    for (std::size_t patch = 0; patch < kWetPatchPoints.size(); ++patch) {
        const engine::Vec2 point = kWetPatchPoints[patch];
        engine::Sprite* wet = addFullScaleSprite("spray-wetar.png", point.x, point.y, 0);
        // Made hidden at full opacity; the callbacks of taps 1, 3 and 5 show patches 0, 1 and 2.
        wet->setVisible(false);
        wet->setOpacity(static_cast<std::uint8_t>(wetPatchOpacity[patch]));
        wetPatches_[patch] = wet;
    }
}

void Sprayview::touchBegan() {
    for (const SprayTap& tap : kSprayTaps) {
        if (spraystep != tap.spraystep || !touchHits(*bottle_)) {
            continue;
        }
        // No row has 0, so taps are ignored until the callback sets the next step, and the rest of
        // this loop finds nothing either.
        spraystep = 0;
        if (tap.sprays) {
            spray(tap.then);
        } else {
            bottle_->runAction(engine::sequence(
                engine::moveTo(kMoveLegSeconds, designPoint(tap.firstLeg.x, tap.firstLeg.y)),
                engine::moveTo(kMoveLegSeconds, designPoint(tap.secondLeg.x, tap.secondLeg.y)),
                engine::callMember(this, tap.then)));
        }
    }
}

void Sprayview::spray(void (Sprayview::*then)()) {
    audio().playEffect("spary sound.mp3");
    // Four pictures at 0.2 seconds each, about 0.8 in all; the rest picture closes the list so
    // that the bottle ends as it began.
    bottle_->runAction(engine::sequence(engine::animate({kBottleRestPicture, "sprayanimation2.png",
                                                         "sprayanimation3.png", kBottleRestPicture},
                                                        kSprayFrameSeconds),
                                        engine::callMember(this, then)));
}

void Sprayview::water_animation1() {
    spraystep = 2;
    wetPatches_[0]->setVisible(true);
}

void Sprayview::water_animation_2() {
    spraystep = 3;
}

void Sprayview::water_animation3() {
    spraystep = 4;
    wetPatches_[1]->setVisible(true);
}

void Sprayview::water_animation4() {
    spraystep = 5;
}

void Sprayview::water_animation5() {
    // No row has 6, so taps on the bottle while it slides out cannot start anything.
    spraystep = 6;
    wetPatches_[2]->setVisible(true);
    bottle_->runAction(engine::sequence(engine::moveTo(0.5f, designPoint(900.0f, 191.0f)),
                                        engine::callMember(this, &Sprayview::nextstep_action)));
}

void Sprayview::nextstep_action() {
    audio().playEffect("button.mp3");
    openNextScreen();
}

}  // namespace tinselfit
