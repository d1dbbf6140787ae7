/*
 * Runs actions on a sprite in a live scene and checks where they leave it after an exact number of
 * frames. The fixture hands the scene to the director; a test then sets a start state, calls
 * runAction and advances time with step, where 60 steps make one second, or with director().frame
 * for a step of another length. Values in mid-action are mostly compared with a tolerance, while
 * end values are often compared exactly, because a finished action has to land on its target and
 * leave the running list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "case_name.h"
#include "engine/actions.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine_test_fixture.h"

namespace engine {
namespace {

/// A running scene with one sprite in it.
class ActionTest : public testing::EngineTest {
  protected:
    // The tree is built before the scene is moved into the director, which takes ownership. layer
    // and sprite are plain pointers into that tree, so they hold only as long as their nodes do.
    ActionTest() {
        auto scene = std::make_unique<Scene>();
        layer = scene->addChild(std::make_unique<Layer>());
        sprite = layer->addChild(std::make_unique<Sprite>(picture("a.png")));
        director().runWithScene(std::move(scene));
    }

    Layer* layer = nullptr;
    Sprite* sprite = nullptr;
};

// 3 steps are 0.05 s, half of the first action: 1.0 - 0.1 / 2 = 0.95. The 6th step must give
// exactly 0.9, the 11th still has the sequence running, and the 12th ends it at exactly 1.0, with
// no rounding left from adding up steps.
TEST_F(ActionTest, APressPulseDipsInOneTenthAndIsBackAtExactlyTwoTenths) {
    sprite->setScale(1.0f);
    sprite->runAction(sequence(scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.0f)));
    step(3);
    EXPECT_NEAR(sprite->scale(), 0.95f, 1e-4f);
    step(3);
    EXPECT_EQ(sprite->scaleX(), 0.9f);
    EXPECT_EQ(sprite->scaleY(), 0.9f);
    step(5);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1);
    step(1);
    EXPECT_EQ(sprite->scale(), 1.0f);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);
}

// Each rotateTo sets out from the angle at that moment, so the first swing covers 0 to -5 and
// later ones the full 10 degrees. The 600 steps are five whole rounds of 2 s and end at 5 again;
// half a second more is the middle of the swing to -5, which is 0.
TEST_F(ActionTest, AnEndlessWobbleSwingsBetweenItsAnglesEverySecond) {
    sprite->runAction(repeatForever(sequence(rotateTo(1.0f, -5.0f), rotateTo(1.0f, 5.0f))));
    step(30);
    EXPECT_NEAR(sprite->rotation(), -2.5f, 1e-3f);
    step(30);
    EXPECT_NEAR(sprite->rotation(), -5.0f, 1e-4f);
    step(60);
    EXPECT_NEAR(sprite->rotation(), 5.0f, 1e-4f);
    step(60 * 10);
    EXPECT_NEAR(sprite->rotation(), 5.0f, 1e-3f);
    step(30);
    EXPECT_NEAR(sprite->rotation(), 0.0f, 1e-3f);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1);
}

// The overshoot peaks about a tenth of the distance past the target, near x = 110, so the largest
// x of the first 59 frames must lie between 109 and 111. The 60th frame still has to end on the
// point exactly.
TEST_F(ActionTest, ABackOutSlideOvershootsAndSettlesOnItsPoint) {
    sprite->setPosition(0.0f, 50.0f);
    sprite->runAction(easeBackOut(moveTo(1.0f, {100.0f, 50.0f})));
    float furthest = 0.0f;
    for (int frame = 1; frame <= 59; ++frame) {
        step();
        furthest = std::max(furthest, sprite->position().x);
        if (frame == 30) {
            EXPECT_NEAR(sprite->position().x, 100.0f * EaseBackOut::curve(0.5f), 1e-3f);
        }
    }
    EXPECT_GT(furthest, 109.0f);
    EXPECT_LT(furthest, 111.0f);
    step();
    EXPECT_EQ(sprite->position(), (Vec2{100.0f, 50.0f}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, AMoveRoundsAsWrittenSoEveryProcessorPutsTheSpriteOnTheSamePoint) {
    // Each frame puts the sprite at from + (to - from) * t, the product rounded to float before
    // the sum. A fused multiply-add rounds once and lands a last digit apart on some frames: a
    // processor that has one (arm64) would place sprites, and draw pictures, unlike another.
    const Vec2 from{10.5f, 21.0f};
    // Both axes differ by 7, so the one product taken from x below serves for y too.
    const Vec2 to{17.5f, 28.0f};
    sprite->setPosition(from);
    sprite->runAction(moveTo(1.0f, to));
    double elapsed = 0.0;
    int framesAFusedSumWouldMove = 0;
    for (int frame = 1; frame < 60; ++frame) {
        step();
        // The time is summed in double and narrowed to float once a frame. The comparisons are
        // exact, so t has to come out just as it does in the action.
        elapsed += static_cast<double>(testing::kStep);
        const float t = static_cast<float>(elapsed);
        // Stored and read back, the product is rounded whatever the compiler would fuse.
        const volatile float product = (to.x - from.x) * t;
        EXPECT_EQ(sprite->position().x, from.x + product) << "frame " << frame;
        EXPECT_EQ(sprite->position().y, from.y + product) << "frame " << frame;
        // Counts the frames on which a fused sum would differ. Without such frames the exact
        // comparisons above would pass either way and prove nothing.
        if (std::fma(to.x - from.x, t, from.x) != from.x + product) {
            ++framesAFusedSumWouldMove;
        }
    }
    // The points are chosen so that fusing shows.
    EXPECT_GT(framesAFusedSumWouldMove, 10);
}

TEST_F(ActionTest, AMoveStartedOverAnotherWinsFromWhereTheSpriteIs) {
    sprite->setPosition(0.0f, 0.0f);
    sprite->runAction(moveTo(1.0f, {100.0f, 0.0f}));
    step(30);
    ASSERT_NEAR(sprite->position().x, 50.0f, 1e-3f);
    // The second move starts at (50, 0). After 0.25 s it is at x = 50 - 12.5 = 37.5 and y = 25,
    // although the first move still runs and alone would put x at 75: the later action has the
    // last word in a step.
    sprite->runAction(moveTo(1.0f, {0.0f, 100.0f}));
    step(15);
    EXPECT_NEAR(sprite->position().x, 37.5f, 1e-3f);
    EXPECT_NEAR(sprite->position().y, 25.0f, 1e-3f);
    step(15);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1);
    step(30);
    EXPECT_EQ(sprite->position(), (Vec2{0.0f, 100.0f}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, APlacementWhileAMoveRunsIsOverriddenByItsNextStep) {
    sprite->setPosition(0.0f, 0.0f);
    sprite->runAction(moveTo(1.0f, {120.0f, 0.0f}));
    step(30);
    // moveTo keeps the start it took when it began, so this placement is lost: step 31 gives x =
    // 120 * 31 / 60 = 62 and puts y back to 0.
    sprite->setPosition(0.0f, 500.0f);
    step();
    EXPECT_NEAR(sprite->position().x, 62.0f, 1e-3f);
    EXPECT_EQ(sprite->position().y, 0.0f);
}

TEST_F(ActionTest, AMoveOnKeepsAPlacementAndSetsOutFromThereForItsWholeTime) {
    sprite->setPosition(0.0f, 0.0f);
    sprite->runAction(sequence(moveOnTo(1.0f, {120.0f, 0.0f}), moveOnTo(1.0f, {120.0f, 60.0f})));
    step(30);
    // Undisturbed it runs as a plain move.
    ASSERT_NEAR(sprite->position().x, 60.0f, 1e-3f);
    // The move takes the new place as its start and begins its one second again: a step later x is
    // 120 / 60 = 2 and y is 300 - 300 / 60 = 295. The sequence therefore needs 150 steps in total,
    // not 120.
    sprite->setPosition(0.0f, 300.0f);
    step();
    EXPECT_NEAR(sprite->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(sprite->position().y, 295.0f, 1e-3f);
    step(29);
    EXPECT_NEAR(sprite->position().x, 60.0f, 1e-3f);
    EXPECT_NEAR(sprite->position().y, 150.0f, 1e-3f);
    step(30);
    EXPECT_NEAR(sprite->position().x, 120.0f, 1e-3f);
    EXPECT_NEAR(sprite->position().y, 0.0f, 1e-3f);
    // The next move starts where this one ended.
    step(30);
    EXPECT_NEAR(sprite->position().y, 30.0f, 1e-3f);
    step(30);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, AScaleOverAPulseOverridesItForItsSecondAndThePulseGoesOn) {
    sprite->runAction(repeatForever(sequence(scaleTo(1.0f, 1.1f), scaleTo(1.0f, 1.0f))));
    step(30);
    // The pulse stands at 1.05, so this action goes from there to 1.0 and is at 1.025 halfway. The
    // pulse keeps its own time underneath: after 150 steps it is 2.5 s in, halfway up again, and
    // its 1.05 shows because nothing overrides it any more.
    sprite->runAction(scaleTo(1.0f, 1.0f));
    step(30);
    EXPECT_NEAR(sprite->scale(), 1.025f, 1e-4f);
    step(30);
    EXPECT_EQ(sprite->scale(), 1.0f);
    // The pulse shrinks back to 1.0 by 2 s and grows again.
    step(60);
    EXPECT_NEAR(sprite->scale(), 1.05f, 1e-4f);
}

TEST_F(ActionTest, AnOddTimeStepFromTheHostStandsStill) {
    sprite->setPosition(0.0f, 0.0f);
    sprite->runAction(moveTo(1.0f, {60.0f, 0.0f}));
    // Both odd steps count as 0 s and each is logged. The later 60 steps reach the target exactly,
    // so neither used up nor gave back any time.
    director().frame(std::numeric_limits<float>::quiet_NaN());
    director().frame(-5.0f);
    EXPECT_EQ(sprite->position().x, 0.0f);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"W/engine: frame step nan is no time: stepping 0",
                                        "W/engine: frame step -5.000000 is no time: stepping 0"}));
    step(60);
    EXPECT_EQ(sprite->position().x, 60.0f);
}

TEST_F(ActionTest, ScaleToSetsEachAxis) {
    sprite->runAction(scaleTo(0.5f, 1.0f, 0.9f));
    step(30);
    EXPECT_EQ(sprite->scaleX(), 1.0f);
    EXPECT_EQ(sprite->scaleY(), 0.9f);
}

struct TurnCase {
    float from, to, halfway, end;
};

class RotateToTest : public ActionTest, public ::testing::WithParamInterface<TurnCase> {};

// The turn is the smaller of the two ways round. From 350 to 10 it is -340 + 360 = 20, so the
// rotation passes 360 and ends at 370, not at 10; from 10 to 350 it is -20 and ends at -10. A
// start of 720 counts as 0, hence 45 halfway to 90.
TEST_P(RotateToTest, TurnsTheShortWayRound) {
    const TurnCase& c = GetParam();
    sprite->setRotation(c.from);
    sprite->runAction(rotateTo(1.0f, c.to));
    step(30);
    EXPECT_NEAR(sprite->rotation(), c.halfway, 1e-3f);
    step(30);
    EXPECT_NEAR(sprite->rotation(), c.end, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Angles, RotateToTest,
                         ::testing::Values(TurnCase{0, -5, -2.5f, -5}, TurnCase{-5, 5, 0, 5},
                                           TurnCase{350, 10, 360, 370}, TurnCase{10, 350, 0, -10},
                                           TurnCase{720, 90, 45, 90}),
                         [](const auto& turn) {
                             return tinselfit::caseName("from", turn.param.from, "to",
                                                        turn.param.to);
                         });

// 54 steps make 0.9 s. Each turn adds to the angle the one before it left, so the third ends at 90
// - 90 + 90 = 90 and the extra steps change nothing.
TEST_F(ActionTest, RotationsByAnAngleAddUpInASequence) {
    sprite->runAction(
        sequence(rotateBy(0.9f, 90.0f), rotateBy(0.9f, -90.0f), rotateBy(0.9f, 90.0f)));
    step(54);
    EXPECT_NEAR(sprite->rotation(), 90.0f, 1e-4f);
    step(27);
    EXPECT_NEAR(sprite->rotation(), 45.0f, 1e-3f);
    step(200);
    EXPECT_NEAR(sprite->rotation(), 90.0f, 1e-4f);
}

TEST_F(ActionTest, ASequenceCarriesLeftOverTimeIntoTheNextAction) {
    // Steps of 0.1 s: the delay ends 0.05 s into the third step, so the move has had 0.05 s.
    sprite->setPosition(0.0f, 0.0f);
    bool called = false;
    sprite->runAction(
        sequence(delayTime(0.25f), moveTo(0.5f, {100.0f, 0.0f}), callFunc([&] { called = true; })));
    director().frame(0.1f);
    director().frame(0.1f);
    director().frame(0.1f);
    EXPECT_NEAR(sprite->position().x, 10.0f, 1e-3f);
    // After seven steps, 0.7 s, the move has had 0.45 s of its 0.5 s and stands at 90. The eighth
    // passes its end at 0.75 s, and the call, which takes no time, runs in that same step.
    for (int i = 0; i < 4; ++i) {
        director().frame(0.1f);
    }
    EXPECT_FALSE(called);
    EXPECT_NEAR(sprite->position().x, 90.0f, 1e-3f);
    director().frame(0.1f);
    EXPECT_TRUE(called);
    EXPECT_EQ(sprite->position().x, 100.0f);
}

TEST_F(ActionTest, ASpawnRunsItsActionsTogetherAndEndsWithTheLongest) {
    int calls = 0;
    sprite->setPosition(0.0f, 0.0f);
    sprite->runAction(sequence(spawn(moveTo(0.5f, {50.0f, 0.0f}), rotateTo(1.0f, 90.0f)),
                               callFunc([&] { ++calls; })));
    step(30);
    EXPECT_EQ(sprite->position().x, 50.0f);
    EXPECT_NEAR(sprite->rotation(), 45.0f, 1e-3f);
    EXPECT_EQ(calls, 0);
    step(30);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(sprite->rotation(), 90.0f, 1e-4f);
}

TEST_F(ActionTest, AFrameAnimationShowsEachPictureForItsTimeAndStartsAgain) {
    picture("red.png", 10, 10);
    picture("green.png", 20, 30);
    sprite->setTexture("red.png");
    // Red is 10 by 10 and green is 20 by 30; the animation swaps the picture but must leave the
    // node's size alone.
    const Size size = sprite->contentSize();
    sprite->runAction(repeatForever(animate({"red.png", "green.png"}, 1.0f)));
    step(59);
    EXPECT_EQ(pictures().name(sprite->picture()), "red.png");
    step(1);
    EXPECT_EQ(pictures().name(sprite->picture()), "green.png");
    EXPECT_EQ(sprite->contentSize(), size);
    step(60);
    EXPECT_EQ(pictures().name(sprite->picture()), "red.png");
    step(60);
    EXPECT_EQ(pictures().name(sprite->picture()), "green.png");
}

TEST_F(ActionTest, AFrameAnimationInASequenceLeavesItsLastPictureThenGoesOn) {
    std::vector<std::string> names;
    for (int i = 1; i <= 3; ++i) {
        names.push_back("frame" + std::to_string(i) + ".png");
        picture(names.back());
    }
    sprite->setPosition(0.0f, 0.0f);
    sprite->runAction(sequence(animate(names, 0.1f), moveTo(1.0f, {60.0f, 0.0f})));
    // Three pictures at 0.1 s each take 18 steps. The last one gets its full time too, so the move
    // starts only now.
    step(18);
    EXPECT_EQ(pictures().name(sprite->picture()), "frame3.png");
    EXPECT_NEAR(sprite->position().x, 0.0f, 1e-4f);
    step(30);
    EXPECT_EQ(pictures().name(sprite->picture()), "frame3.png");
    EXPECT_NEAR(sprite->position().x, 30.0f, 1e-3f);
}

// An animation that starts asks the pool to prefetch its frames with the picture its sprite
// shows, so that the renderer uploads them with the first frame that draws the sprite; they
// stay prefetched with it while the animation lives.
TEST_F(ActionTest, AnAnimationThatStartsHasThePoolPrefetchItsFrames) {
    for (const char* name : {"walk1.png", "walk2.png", "wave1.png", "wave2.png", "b.png"}) {
        picture(name);
    }
    auto* other = layer->addChild(std::make_unique<Sprite>(picture("b.png")));
    sprite->runAction(repeatForever(sequence(animate({"walk1.png", "walk2.png"}, 0.5f),
                                             animate({"wave1.png", "wave2.png"}, 0.5f))));
    other->runAction(moveTo(1.0f, {100.0f, 0.0f}));
    const auto prefetchedWith = [this](const std::string& name) {
        std::vector<std::string> names;
        if (const std::vector<Picture>* frames =
                pictures().prefetchedWith(engine().textures().get(name).picture())) {
            for (const Picture frame : *frames) {
                names.push_back(pictures().name(frame));
            }
        }
        return names;
    };
    using Names = std::vector<std::string>;

    step();
    EXPECT_EQ(prefetchedWith("walk1.png"), (Names{"walk1.png", "walk2.png"}));
    EXPECT_EQ(prefetchedWith("wave1.png"), Names{}) << "the wave has not started yet";
    EXPECT_EQ(prefetchedWith("b.png"), Names{}) << "a move shows no pictures";
    // The first animation lasts twice 0.5 s, so 61 steps are just past its end and the second one
    // has started.
    step(60);
    ASSERT_EQ(pictures().name(sprite->picture()), "wave1.png");
    EXPECT_EQ(prefetchedWith("wave1.png"), (Names{"wave1.png", "wave2.png"}));
    sprite->stopAllActions();
    step();
    EXPECT_EQ(prefetchedWith("wave1.png"), Names{}) << "the animation has gone";
}

TEST_F(ActionTest, CallMemberCallsTheNamedMethod) {
    struct Screen : Layer {
        void change_cloth() { ++changed; }
        int changed = 0;
    };
    auto* screen = layer->addChild(std::make_unique<Screen>());
    sprite->runAction(sequence(delayTime(0.5f), callMember(screen, &Screen::change_cloth)));
    step(29);
    EXPECT_EQ(screen->changed, 0);
    step(1);
    EXPECT_EQ(screen->changed, 1);
}

TEST_F(ActionTest, StopAllActionsEndsEveryActionOfTheNodeOnly) {
    auto* other = layer->addChild(std::make_unique<Sprite>(picture("b.png")));
    other->setPosition(0.0f, 0.0f);
    sprite->runAction(moveTo(1.0f, {100.0f, 0.0f}));
    sprite->runAction(rotateTo(1.0f, 90.0f));
    other->runAction(moveTo(1.0f, {100.0f, 0.0f}));
    step(30);
    sprite->stopAllActions();
    const Vec2 stoppedAt = sprite->position();
    step(30);
    EXPECT_EQ(sprite->position(), stoppedAt);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);
    EXPECT_EQ(other->position().x, 100.0f);
}

TEST_F(ActionTest, ACallBackMayStopStartAndRemoveAnything) {
    // The call back changes the actions while they are being stepped: it stops the sequence it
    // belongs to, removes another node and starts actions on two nodes. The move to (500, 500)
    // that follows it must not run, and the new scaleTo must survive because it is started after
    // the stop.
    auto* doomed = layer->addChild(std::make_unique<Sprite>(picture("b.png")));
    auto* newcomer = layer->addChild(std::make_unique<Sprite>(picture("c.png")));
    doomed->runAction(repeatForever(rotateBy(1.0f, 90.0f)));
    newcomer->setPosition(0.0f, 0.0f);
    sprite->runAction(sequence(delayTime(0.5f), callFunc([&] {
                                   sprite->stopAllActions();
                                   doomed->removeFromParent();
                                   newcomer->runAction(moveTo(0.5f, {30.0f, 0.0f}));
                                   sprite->runAction(scaleTo(0.5f, 2.0f));
                               }),
                               moveTo(1.0f, {500.0f, 500.0f})));
    sprite->runAction(moveTo(10.0f, {-500.0f, 0.0f}));
    step(30);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1);
    EXPECT_EQ(newcomer->numberOfRunningActions(), 1);
    // The position is read and not computed: where the stopped ten-second move left the sprite
    // does not matter, just that it stays there.
    const Vec2 stoppedAt = sprite->position();
    step(30);
    EXPECT_EQ(sprite->position(), stoppedAt);
    EXPECT_EQ(sprite->scale(), 2.0f);
    EXPECT_EQ(newcomer->position().x, 30.0f);
    EXPECT_EQ(layer->children().size(), 2u);
    EXPECT_EQ(director().actionCount(), 0u);
}

TEST_F(ActionTest, ANodesActionsAndSchedulesEndWithIt) {
    auto* doomed = layer->addChild(std::make_unique<Sprite>(picture("b.png")));
    bool fired = false;
    doomed->runAction(repeatForever(rotateBy(1.0f, 90.0f)));
    doomed->runAction(sequence(delayTime(0.5f), callFunc([&] { fired = true; })));
    // The action and the schedule are both due at step 30, well after the removal at step 10.
    doomed->scheduleOnce([&] { fired = true; }, 0.5f, "later");
    step(10);
    layer->removeChild(*doomed);
    step(60);
    EXPECT_FALSE(fired);
    EXPECT_EQ(director().actionCount(), 0u);
}

// The 30 steps before the sprite joins the layer use up none of the move's time: half a second
// after joining it is at 30 of 60. The pointer from addChild is needed because loose is null once
// moved from.
TEST_F(ActionTest, ActionsWaitUntilTheirNodeIsInARunningScene) {
    auto loose = std::make_unique<Sprite>(picture("b.png"));
    loose->setPosition(0.0f, 0.0f);
    loose->runAction(moveTo(1.0f, {60.0f, 0.0f}));
    step(30);
    EXPECT_EQ(loose->position().x, 0.0f);
    auto* added = layer->addChild(std::move(loose));
    step(30);
    EXPECT_NEAR(added->position().x, 30.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
