#include "workshop/chockdesignview.h"

#include "common/animations.h"
#include "common/design_space.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "shell/game_log.h"
#include "shell/globals.h"
#include "workshop/cloth_catalogue.h"

namespace tinselfit {
namespace {

/// One piece of the suit's outline, named by the digit in its pictures.
struct OutlineSegment {
    const char* dashedPicture;
    engine::Vec2 dashedPoint;
    const char* solidPicture;
    engine::Vec2 solidPoint;
    /// Hidden hit areas along the line, in the order they are tested.
    std::array<engine::Vec2, 4> checkpoints;
};

/// The order of this table is the order of building and of testing.
// clang-format off
constexpr std::array<OutlineSegment, Chockdesignview::kSegmentCount> kOutline{{
    {"brakline2.png", {300.0f, 635.0f}, "newfullline2.png", {315.0f, 642.0f},
     {{{238.0f, 625.0f}, {281.0f, 638.0f}, {324.0f, 664.0f}, {377.0f, 672.0f}}}},
    {"brakline1.png", {471.0f, 679.0f}, "newfullline1.png", {482.0f, 673.0f},
     {{{426.0f, 708.0f}, {491.0f, 741.0f}, {541.0f, 705.0f}, {506.0f, 647.0f}}}},
    {"brakline4.png", {465.0f, 540.0f}, "newfullline4.png", {473.0f, 546.0f},
     {{{512.0f, 587.0f}, {525.0f, 522.0f}, {458.0f, 522.0f}, {414.0f, 515.0f}}}},
    {"brakline3.png", {300.0f, 532.0f}, "newfullline3.png", {315.0f, 532.0f},
     {{{361.0f, 470.0f}, {279.0f, 480.0f}, {284.0f, 551.0f}, {229.0f, 573.0f}}}},
}};
// clang-format on

constexpr const char* kButtonSound = "button.mp3";
constexpr const char* kHitAreaPicture = "dot.png";
constexpr engine::Vec2 kChalkBoxPoint{406.0f, 152.0f};
/// Where the chalk glides when it is taken.
constexpr engine::Vec2 kChalkReadyPoint{509.0f, 306.0f};
constexpr float kChalkGlideSeconds = 1.0f;
constexpr int kChalkZ = 10;
/// The tip sits this far left of and above the finger, in design units.
constexpr float kTipOffset = 40.0f;
constexpr int kOpenLine = 1;
constexpr int kFinishedLine = 5;
/// What one hit adds to a line's opacity; past kLineDoneAbove the line is finished.
constexpr int kOpacityPerHit = 20;
constexpr int kLineDoneAbove = 254;

}  // namespace

void Chockdesignview::resetState() {
    chalktaken = 0;
    linestate.fill(kOpenLine);
    lineopacity.fill(0);
    dotcount = 0;
}

void Chockdesignview::build() {
    addWorkbench();
    addWorkbenchCloth("presspepar.png");

    // Parked until the outline is drawn, so that it cannot be hit before.
    stepArrow_ = addUiScaleSprite(kStepArrowPicture, 0.0f, 0.0f, 0);
    stepArrow_->setPosition(kOffscreen);

    for (std::size_t i = 0; i < kOutline.size(); ++i) {
        const OutlineSegment& segment = kOutline[i];
        dashedLines_[i] = addFullScaleSprite(segment.dashedPicture, segment.dashedPoint.x,
                                             segment.dashedPoint.y, 0);
    }
    for (std::size_t i = 0; i < kOutline.size(); ++i) {
        const OutlineSegment& segment = kOutline[i];
        solidLines_[i] =
            addFullScaleSprite(segment.solidPicture, segment.solidPoint.x, segment.solidPoint.y, 0);
        solidLines_[i]->setOpacity(0);
    }

    chalkBox_ = addUiScaleSprite("chookbutton.png", kChalkBoxPoint.x, kChalkBoxPoint.y, 0);
    chalk_ = addFullScaleSprite("mainchok.png", kChalkBoxPoint.x, kChalkBoxPoint.y, kChalkZ);
    chalk_->setVisible(false);
    chalkTip_ = addFullScaleSprite(kHitAreaPicture, kChalkBoxPoint.x, kChalkBoxPoint.y, kChalkZ);
    chalkTip_->setVisible(false);

    for (std::size_t i = 0; i < kOutline.size(); ++i) {
        for (std::size_t k = 0; k < kOutline[i].checkpoints.size(); ++k) {
            const engine::Vec2 point = kOutline[i].checkpoints[k];
            engine::Sprite* checkpoint = addFullScaleSprite(kHitAreaPicture, point.x, point.y, 0);
            checkpoint->setVisible(false);
            checkpoints_[i][k] = checkpoint;
        }
    }

    stepArrow_->runAction(wobble());
}

void Chockdesignview::touchBegan() {
    if (touchHits(*chalkBox_)) {
        audio().playEffect(kButtonSound);
        chalktaken = 1;
        chalk_->setVisible(true);
        chalk_->runAction(engine::moveTo(kChalkGlideSeconds,
                                         designPoint(kChalkReadyPoint.x, kChalkReadyPoint.y)));
        chalkBox_->setPosition(kOffscreen);
    }
    if (touchHits(*stepArrow_)) {
        audio().playEffect(kButtonSound);
        openNextScreen();
    }
}

void Chockdesignview::touchMoved() {
    if (chalktaken == 1) {
        chalk_->setPosition(lastTouchPoint);
        chalkTip_->setPosition(lastTouchPoint.x - kTipOffset * xScale,
                               lastTouchPoint.y + kTipOffset * yScale);
        const engine::Rect tip = chalkTip_->boundingBox();
        for (std::size_t i = 0; i < kOutline.size(); ++i) {
            if (linestate[i] != kOpenLine) {
                continue;
            }
            // At most one hit per segment and move, however many checkpoints the tip covers.
            for (const engine::Sprite* checkpoint : checkpoints_[i]) {
                if (tip.intersects(checkpoint->boundingBox())) {
                    hitSegment(i);
                    break;
                }
            }
        }
    }
    if (dotcount == kSegmentCount) {
        chalk_->setVisible(false);
        stepArrow_->setPosition(designPoint(kStepArrowPoint.x, kStepArrowPoint.y));
    }
}

void Chockdesignview::hitSegment(std::size_t index) {
    lineopacity[index] += kOpacityPerHit;
    gameLog("%d", lineopacity[index]);
    solidLines_[index]->setOpacity(static_cast<std::uint8_t>(lineopacity[index] & 0xFF));
    if (lineopacity[index] > kLineDoneAbove) {
        dotcount += 1;
        gameLog("dotcount=%d", dotcount);
        linestate[index] = kFinishedLine;
        dashedLines_[index]->setPosition(kOffscreen);
        solidLines_[index]->setOpacity(255);
        lineopacity[index] = 255;
    }
}

}  // namespace tinselfit
