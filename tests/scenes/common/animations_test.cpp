/*
 * Plays the two shared animations on the scene double's single sprite and reads its scale or angle
 * after whole numbers of frames, at the moments when each motion should be at an end point.
 */
#include <gtest/gtest.h>

#include "common/animations.h"
#include "common/scene_double.h"
#include "engine/sprite.h"
#include "game_fixture.h"

namespace tinselfit {
namespace {

using StepScene = testing::SceneDouble<"Tailorview">;

class AnimationsTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        launch();
        show(StepScene::scene());
        // The double sets target in its build hook, so the scene has to be shown before the sprite
        // is fetched.
        sprite = testing::layerOf<StepScene>(runningScene()).target;
    }

    engine::Sprite* sprite = nullptr;
};

TEST_F(AnimationsTest, PulseDipsToNinetyPercentAndComesBack) {
    sprite->setScale(1.0f);
    sprite->runAction(pulse(1.0f));
    // The dip and the return take six frames each; the argument is the scale the pulse starts from
    // and comes back to.
    frames(6);
    EXPECT_NEAR(sprite->scaleX(), 0.9f, 1e-4f);
    EXPECT_NEAR(sprite->scaleY(), 0.9f, 1e-4f);
    frames(6);
    EXPECT_NEAR(sprite->scale(), 1.0f, 1e-4f);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);
}

TEST_F(AnimationsTest, WobbleSwingsBetweenMinusAndPlusFiveDegreesForEver) {
    sprite->runAction(wobble());
    frames(60);
    EXPECT_NEAR(sprite->rotation(), -5.0f, 1e-3f);
    frames(60);
    EXPECT_NEAR(sprite->rotation(), 5.0f, 1e-3f);
    frames(60);
    EXPECT_NEAR(sprite->rotation(), -5.0f, 1e-3f);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1);
}

}  // namespace
}  // namespace tinselfit
