/*
 * Runs four cuts on one step counter, cutstep, moved on by touches and by the ends of animations.
 * Picking up the scissors takes it from 0 to 1; a release at an odd step starts the matching row
 * of kCutAnimations and makes the step even; the row's callback goes through endCut to the next
 * odd step. kCutLines, pieces_ and chalkLines_ share one index, which the callbacks pass on. The
 * step arrow is brought on screen only by the last callback.
 */
#include "workshop/cutclothview.h"

#include <memory>
#include <vector>

#include "common/animations.h"
#include "common/design_space.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "shell/globals.h"
#include "workshop/cloth_catalogue.h"

namespace tinselfit {
namespace {

/// One chalk line with the piece of cloth beyond it, in cutting order.
struct CutLine {
    const char* piecePicture;
    engine::Vec2 piecePoint;
    /// Where the piece slides when its cut ends.
    engine::Vec2 pieceDestination;
    const char* linePicture;
    engine::Vec2 linePoint;
};

// The row number is the index the callbacks give to endCut, so the row order must match them:
// cizer_animationpart2 passes 1, which sends newcut1.png from (466, 672) to (516, 754), 50 right
// and 82 up.
constexpr std::array<CutLine, Cutclothview::kCutCount> kCutLines{{
    {"newcut2.png", {278.0f, 672.0f}, {287.0f, 754.0f}, "newfullline2.png", {287.0f, 640.0f}},
    {"newcut1.png", {466.0f, 672.0f}, {516.0f, 754.0f}, "newfullline1.png", {455.0f, 672.0f}},
    {"newcut4.png", {466.0f, 514.0f}, {506.0f, 454.0f}, "newfullline4.png", {447.0f, 547.0f}},
    {"newcut3.png", {278.0f, 514.0f}, {248.0f, 454.0f}, "newfullline3.png", {288.0f, 534.0f}},
}};

/// One step of a cutting animation: a move to a design point or a turn by an angle.
struct Motion {
    enum class Kind { None, MoveTo, RotateBy };
    Kind kind = Kind::None;
    float seconds = 0.0f;
    engine::Vec2 point;
    /// Engine angles: degrees, positive clockwise.
    float degrees = 0.0f;
};

constexpr Motion moveTo(float seconds, float x, float y) {
    return {Motion::Kind::MoveTo, seconds, {x, y}, 0.0f};
}

constexpr Motion rotateBy(float seconds, float degrees) {
    return {Motion::Kind::RotateBy, seconds, {}, degrees};
}

enum class Scissors { Horizontal, Vertical };

/// What a release starts at the step it is made in.
struct CutAnimation {
    // The odd cutstep at which a release starts this row; the step is one higher while it plays
    // and two higher after the callback, as in 1, 2, 3.
    int releaseStep;
    Scissors scissors;
    /// The scissors jump here first, wherever the finger left them.
    engine::Vec2 start;
    // Rows with fewer than four motions leave the rest as Kind::None, which touchEnded skips. The
    // second cut fills all four and takes 0.9 + 0.5 + 0.9 + 0.9 = 3.2 seconds.
    std::array<Motion, 4> motions;
    /// Called as the sequence's last action.
    void (Cutclothview::*then)();
};

// clang-format off
constexpr std::array<CutAnimation, Cutclothview::kCutCount> kCutAnimations{{
    {1, Scissors::Horizontal, {205.0f, 624.0f}, {moveTo(1.0f, 412.0f, 654.0f)},
     &Cutclothview::cizer_animationpart1},
    {3, Scissors::Horizontal, {324.0f, 669.0f}, {moveTo(0.9f, 532.0f, 690.0f),
                                                 moveTo(0.5f, 500.0f, 720.0f),
                                                 rotateBy(0.9f, 90.0f),
                                                 moveTo(0.9f, 500.0f, 620.0f)},
     &Cutclothview::cizer_animationpart2},
    {5, Scissors::Vertical,   {493.0f, 599.0f}, {moveTo(0.9f, 493.0f, 540.0f),
                                                 rotateBy(0.9f, 90.0f),
                                                 moveTo(0.9f, 430.0f, 540.0f)},
     &Cutclothview::cizer_animationpart3},
    {7, Scissors::Vertical,   {203.0f, 588.0f}, {moveTo(0.9f, 203.0f, 450.0f),
                                                 rotateBy(0.9f, -90.0f),
                                                 moveTo(0.9f, 280.0f, 450.0f)},
     &Cutclothview::cizer_animationpart4},
}};
// clang-format on

constexpr const char* kButtonSound = "button.mp3";
constexpr const char* kScissorsSound = "SCISSORS sound.mp3";
/// Every move at a cut's end lasts this long.
constexpr float kCutEndMoveSeconds = 1.0f;
constexpr engine::Vec2 kScissorsRestPoint{287.0f, 200.0f};

}  // namespace

void Cutclothview::resetState() {
    cutstep = 0;
}

void Cutclothview::build() {
    addWorkbench();
    for (std::size_t cut = 0; cut < kCutLines.size(); ++cut) {
        const CutLine& line = kCutLines[cut];
        pieces_[cut] =
            addFullScaleSprite(line.piecePicture, line.piecePoint.x, line.piecePoint.y, 0);
        tintWithCloth(*pieces_[cut], clothtag);
    }
    engine::Sprite* insideCloth = addFullScaleSprite("cloth.png", 364.0f, 602.0f, 0);
    tintWithCloth(*insideCloth, clothtag);

    // Parked until the last cut has ended, so that it cannot be hit before.
    stepArrow_ = addUiScaleSprite(kStepArrowPicture, 0.0f, 0.0f, 0);
    stepArrow_->setPosition(kOffscreen);

    for (std::size_t cut = 0; cut < kCutLines.size(); ++cut) {
        const CutLine& line = kCutLines[cut];
        chalkLines_[cut] =
            addFullScaleSprite(line.linePicture, line.linePoint.x, line.linePoint.y, 0);
    }
    horizontalScissors_ = addFullScaleSprite("cizeranimation2.png", 284.0f, 200.0f, 0);
    // Waits outside the left edge until the second pair is needed.
    verticalScissors_ = addFullScaleSprite("cizervertical2.png", -900.0f, 300.0f, 0);

    stepArrow_->runAction(wobble());
}

void Cutclothview::touchBegan() {
    if (touchHits(*stepArrow_)) {
        audio().playEffect(kButtonSound);
        openNextScreen();
    }
    // Only the first cut asks for a touch on the scissors; later ones accept a drag or release
    // that began anywhere.
    if (cutstep == 0 && touchHits(*horizontalScissors_)) {
        cutstep = 1;
    }
}

void Cutclothview::touchMoved() {
    // Even steps are left out so that a drag cannot pull the scissors off a running animation.
    // There is no grab offset: the scissors jump to the finger.
    if (cutstep == 1 || cutstep == 3) {
        horizontalScissors_->setPosition(lastTouchPoint);
    }
    if (cutstep == 5 || cutstep == 7) {
        verticalScissors_->setPosition(lastTouchPoint);
    }
}

// At step 0, at even steps and at 9 no row matches and the release does nothing. No distance is
// checked, so a tap without a drag starts a waiting cut too.
void Cutclothview::touchEnded() {
    for (const CutAnimation& cut : kCutAnimations) {
        if (cut.releaseStep != cutstep) {
            continue;
        }
        // Changed before the actions start, so that a second release during the cut matches no
        // row.
        cutstep = cut.releaseStep + 1;
        engine::Sprite& scissors =
            cut.scissors == Scissors::Horizontal ? *horizontalScissors_ : *verticalScissors_;
        // The motions name only their end points, so the path depends on this start: cut 1 runs
        // from (205, 624) to (412, 654).
        scissors.setPosition(designPoint(cut.start.x, cut.start.y));
        std::vector<std::unique_ptr<engine::Action>> steps;
        for (const Motion& motion : cut.motions) {
            if (motion.kind == Motion::Kind::MoveTo) {
                steps.push_back(
                    engine::moveTo(motion.seconds, designPoint(motion.point.x, motion.point.y)));
            } else if (motion.kind == Motion::Kind::RotateBy) {
                steps.push_back(engine::rotateBy(motion.seconds, motion.degrees));
            }
        }
        // Must stay last: the callback opens the next step, and until it runs no drag or release
        // counts.
        steps.push_back(engine::callMember(this, cut.then));
        scissors.runAction(std::make_unique<engine::Sequence>(std::move(steps)));
        break;
    }
}

void Cutclothview::endCut(int nextStep, std::size_t cut) {
    // The next cut opens at once, while this piece still has a second of sliding ahead.
    cutstep = nextStep;
    audio().playEffect(kScissorsSound);
    const engine::Vec2 destination = kCutLines[cut].pieceDestination;
    pieces_[cut]->runAction(
        engine::moveTo(kCutEndMoveSeconds, designPoint(destination.x, destination.y)));
    chalkLines_[cut]->setVisible(false);
}

void Cutclothview::cizer_animationpart1() {
    endCut(3, 0);
    horizontalScissors_->runAction(engine::moveTo(
        kCutEndMoveSeconds, designPoint(kScissorsRestPoint.x, kScissorsRestPoint.y)));
}

void Cutclothview::cizer_animationpart2() {
    endCut(5, 1);
    // The second pair comes to rest; the first leaves far above the top edge.
    verticalScissors_->runAction(engine::moveTo(kCutEndMoveSeconds, designPoint(284.0f, 200.0f)));
    horizontalScissors_->runAction(
        engine::moveTo(kCutEndMoveSeconds, designPoint(287.0f, 3000.0f)));
}

void Cutclothview::cizer_animationpart3() {
    endCut(7, 2);
    verticalScissors_->runAction(engine::moveTo(
        kCutEndMoveSeconds, designPoint(kScissorsRestPoint.x, kScissorsRestPoint.y)));
    // Takes back the 90 degree turn of the third cut. The fourth turns by -90 from where it finds
    // the scissors, so without this it would end at 0 instead of -90.
    verticalScissors_->setRotation(0.0f);
}

void Cutclothview::cizer_animationpart4() {
    // Step 9 matches neither a drag test nor a table row, so the scissors take no more input.
    endCut(9, 3);
    verticalScissors_->setVisible(false);
    stepArrow_->setPosition(designPoint(kStepArrowPoint.x, kStepArrowPoint.y));
}

}  // namespace tinselfit
