/*
 * Checks that actions and timers started on nodes outside any shown scene wait, and begin once a
 * director runs the scene that holds them. `builtLayer` prepares such a tree, and its timers write
 * to `calls`, so the tests can see both whether and in what order they fired. Further tests remove
 * a node before its tree is shown and run two engines side by side.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/recording_renderer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine_test_fixture.h"

namespace engine {
namespace {

class TreeManagersTest : public testing::EngineTest {
  protected:
    /// A layer built on its own, before any scene holds it, as screens build themselves.
    std::unique_ptr<Layer> builtLayer() {
        auto layer = std::make_unique<Layer>();
        auto* sprite = layer->addChild(std::make_unique<Sprite>(picture("a.png")));
        sprite->setPosition(0.0f, 0.0f);
        // At 60 units a second the sprite is at x = 30 after half a second, the value the tests
        // look for.
        sprite->runAction(moveTo(1.0f, {60.0f, 0.0f}));
        sprite->scheduleOnce([this] { calls.push_back("sprite"); }, 0.0f, "first");
        layer->scheduleOnce([this] { calls.push_back("layer"); }, 0.0f, "second");
        // Each call overwrites this pointer, so a test that builds two layers must copy it in
        // between.
        moved = sprite;
        return layer;
    }

    Sprite* moved = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TreeManagersTest, WhatALayerStartedWhileBuiltBeginsWithItsSceneInTheOrderItStarted) {
    auto scene = std::make_unique<Scene>();
    scene->addChild(builtLayer());
    // Frames pass in the director while the tree belongs to no shown scene. Even timers with zero
    // delay must not fire yet, nor may the move use up any of its time.
    step(10);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(moved->position().x, 0.0f);
    director().runWithScene(std::move(scene));
    step(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"sprite", "layer"}));
    EXPECT_NEAR(moved->position().x, 30.0f, 1e-3f);
}

TEST_F(TreeManagersTest, ANodeRemovedWhileItsTreeIsBuiltStopsAtOnceAndGoesWhenAFrameEnds) {
    std::unique_ptr<Layer> layer = builtLayer();
    bool destroyed = false;
    struct Watched : Node {
        explicit Watched(bool& flag) : flag_(flag) {}
        // Reports the moment of destruction through a reference, so the flag must outlive the
        // node.
        ~Watched() override { flag_ = true; }
        bool& flag_;
    };
    auto* watched = layer->addChild(std::make_unique<Watched>(destroyed));
    watched->scheduleOnce([this] { calls.push_back("removed"); }, 0.0f, "never");
    watched->runAction(repeatForever(rotateBy(1.0f, 90.0f)));
    layer->removeChild(*watched);
    // Removal stops the node's work but does not destroy it at once. It goes only with the frame
    // run by `step` below, so pointers to it stay usable until then.
    EXPECT_FALSE(destroyed);
    auto scene = std::make_unique<Scene>();
    scene->addChild(std::move(layer));
    director().runWithScene(std::move(scene));
    step();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(calls, (std::vector<std::string>{"sprite", "layer"}));
    // The sprite's move alone.
    EXPECT_EQ(director().actionCount(), 1u);
}

TEST_F(TreeManagersTest, TwoDirectorsEachAdvanceOnlyTheScenesTheyShow) {
    RecordingRenderer otherRenderer;
    RecordingMessageBox otherMessageBox;
    // The renderer and message box are declared before the engine that uses them, so they are
    // destroyed after it.
    Engine other(otherRenderer, otherMessageBox, Files({resources.path()}, resources.file("w2")));
    auto here = std::make_unique<Scene>();
    here->addChild(builtLayer());
    Sprite* movedHere = moved;
    auto there = std::make_unique<Scene>();
    there->addChild(builtLayer());
    Sprite* movedThere = moved;
    director().runWithScene(std::move(here));
    other.director().runWithScene(std::move(there));
    for (int i = 0; i < 30; ++i) {
        director().frame(testing::kStep);
    }
    EXPECT_NEAR(movedHere->position().x, 30.0f, 1e-3f);
    // Thirty frames of the first director leave the other scene untouched, although both layers
    // were built the same way.
    EXPECT_EQ(movedThere->position().x, 0.0f);
    // One frame of half a second moves the sprite as far as the thirty short ones did. It also
    // fires the second layer's timers, which is why the pair appears twice in `calls`.
    other.director().frame(0.5f);
    EXPECT_NEAR(movedThere->position().x, 30.0f, 1e-3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"sprite", "layer", "sprite", "layer"}));
}

}  // namespace
}  // namespace engine
