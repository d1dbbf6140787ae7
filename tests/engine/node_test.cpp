/*
 * Checks how nodes are placed, ordered, found and destroyed. Geometry tests set up a node and
 * compare its box or converted points with numbers worked out by hand. Tests of drawing and
 * removal hand a scene to the director, call step() to run a frame and read the quads the renderer
 * was given. A parent owns its children through unique_ptr, and addChild returns a plain pointer
 * that the tests go on using, which is valid only while the tree keeps the node.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine_test_fixture.h"

namespace engine {
namespace {

using testing::EngineTest;

// Compares with a tolerance, since rotation goes through sines and cosines in floats and does not
// land exactly on whole numbers.
void expectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.minX(), expected.minX(), 1e-3f);
    EXPECT_NEAR(actual.minY(), expected.minY(), 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

struct BoxCase {
    const char* what;
    float scaleX, scaleY, rotation;
    // A fraction of the picture's size, from the bottom left: {0.5, 0.5} is its centre. This point
    // lands on the position, and scaling and turning happen about it.
    Vec2 anchor;
    Rect expected;
};

// Joins the engine fixture, which supplies picture(), with a parameter. WithParamInterface adds
// the parameter alone, as the fixture already brings the test base class. The leading :: is needed
// because plain `testing` would mean engine::testing here.
class BoundingBoxTest : public EngineTest, public ::testing::WithParamInterface<BoxCase> {};

// A 40 x 20 picture placed at (100, 200).
TEST_P(BoundingBoxTest, IsTheAxisAlignedBoxOfThePictureAsDrawn) {
    const BoxCase& c = GetParam();
    Sprite sprite(picture("box.png", 40, 20));
    sprite.setPosition(100.0f, 200.0f);
    sprite.setAnchorPoint(c.anchor);
    sprite.setScaleX(c.scaleX);
    sprite.setScaleY(c.scaleY);
    sprite.setRotation(c.rotation);
    expectRectNear(sprite.boundingBox(), c.expected);
}

// For a centred picture the box is the position less half the drawn size. Scaled and turned: 40 x
// 20 becomes 80 x 20, the quarter turn makes that 20 x 80, and so the corner is (100 - 10, 200 -
// 40) = (90, 160). At 45 degrees each half side is (20 + 10) * 0.7071 = 21.2132.
INSTANTIATE_TEST_SUITE_P(
    Sprites, BoundingBoxTest,
    ::testing::Values(BoxCase{"centred", 1, 1, 0, {0.5f, 0.5f}, {{80, 190}, {40, 20}}},
                      BoxCase{"scaled per axis", 2, 0.5f, 0, {0.5f, 0.5f}, {{60, 195}, {80, 10}}},
                      BoxCase{"anchored bottom-left", 1, 1, 0, {0, 0}, {{100, 200}, {40, 20}}},
                      BoxCase{"quarter turn", 1, 1, 90, {0.5f, 0.5f}, {{90, 180}, {20, 40}}},
                      // Clockwise about the bottom-left corner: the width now points down.
                      BoxCase{
                          "quarter turn about a corner", 1, 1, 90, {0, 0}, {{100, 160}, {20, 40}}},
                      BoxCase{"scaled and turned", 2, 1, 90, {0.5f, 0.5f}, {{90, 160}, {20, 80}}},
                      BoxCase{"eighth turn",
                              1,
                              1,
                              45,
                              {0.5f, 0.5f},
                              {{100 - 21.2132f, 200 - 21.2132f}, {42.4264f, 42.4264f}}},
                      BoxCase{"half turn", 1, 1, -180, {0.5f, 0.5f}, {{80, 190}, {40, 20}}}),
    [](const auto& param) {
        // GoogleTest allows only letters, digits and underscores in test names, so "anchored
        // bottom-left" becomes anchored_bottom_left.
        std::string name = param.param.what;
        for (char& ch : name) {
            if (ch == ' ' || ch == '-') {
                ch = '_';
            }
        }
        return name;
    });

TEST_F(EngineTest, AHiddenSpriteKeepsItsBox) {
    Sprite sprite(picture("box.png", 40, 20));
    sprite.setPosition(100.0f, 200.0f);
    sprite.setVisible(false);
    // The anchor was not set, so this also holds the default to the centre: 100 - 20 = 80 and 200
    // - 10 = 190.
    expectRectNear(sprite.boundingBox(), {{80, 190}, {40, 20}});
}

TEST_F(EngineTest, PositiveRotationTurnsClockwise) {
    Sprite sprite(picture("box.png", 40, 20));
    sprite.setAnchorPoint({0.0f, 0.0f});
    sprite.setRotation(90.0f);
    const Vec2 rightEdge = sprite.nodeToParentTransform().apply({40.0f, 0.0f});
    EXPECT_NEAR(rightEdge.x, 0.0f, 1e-5f);
    // The y axis points up, so a right edge that ends at -40 has swung downwards, which is
    // clockwise.
    EXPECT_NEAR(rightEdge.y, -40.0f, 1e-5f);
}

TEST_F(EngineTest, ChildrenDrawByZThenInsertionOrderAndNegativeZBelowTheParent) {
    auto scene = std::make_unique<Scene>();
    auto* layer = scene->addChild(std::make_unique<Layer>());
    auto* parent = layer->addChild(std::make_unique<Sprite>(picture("parent.png")), 0);
    parent->addChild(std::make_unique<Sprite>(picture("below.png")), -1);
    layer->addChild(std::make_unique<Sprite>(picture("top.png")), 5);
    layer->addChild(std::make_unique<Sprite>(picture("second.png")), 0);
    auto* moved = layer->addChild(std::make_unique<Sprite>(picture("moved.png")), 0);
    // Raises z from 0 to 5, where top.png already is. As moved.png was added later, it is drawn
    // after it and so ends on top.
    layer->reorderChild(*moved, 5);
    director().runWithScene(std::move(scene));
    step();

    std::vector<std::string> order;
    for (const Quad& quad : renderer.lastQuads()) {
        order.push_back(pictures().name(quad.picture));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"below.png", "parent.png", "second.png", "top.png",
                                               "moved.png"}));
}

TEST_F(EngineTest, ChildByTagFindsTheFirstCarrierAndAddChildCanRetag) {
    Layer layer;
    layer.addChild(std::make_unique<Node>(), 0, 7);
    // Both nodes carry tag 7, but this one has the lower z. The lookup below expects it, so the
    // first carrier is the first in drawing order, not the first added.
    auto* tagged = layer.addChild(std::make_unique<Node>(), -1, 7);
    auto child = std::make_unique<Node>();
    child->setTag(3);
    // Given no tag, addChild must leave the child's own tag of 3 as it is.
    auto* kept = layer.addChild(std::move(child));
    EXPECT_EQ(layer.getChildByTag(7), tagged);
    EXPECT_EQ(layer.getChildByTag(3), kept);
    EXPECT_EQ(layer.getChildByTag(99), nullptr);
    auto* sprite = layer.addChild(std::make_unique<Sprite>(picture("a.png")), 0, 12);
    EXPECT_EQ(layer.getChildByTag<Sprite>(12), sprite);
    // Tag 3 belongs to a plain Node, so asking for a Sprite must give null rather than a pointer
    // of the wrong type.
    EXPECT_EQ(layer.getChildByTag<Sprite>(3), nullptr);
}

// Counts its destructions in the caller's variable, so a test can see the frame in which a node
// really dies. It keeps a reference, so that variable must outlive the node.
struct Counted : Node {
    explicit Counted(int& destroyed) : destroyed_(destroyed) {}
    ~Counted() override { ++destroyed_; }
    int& destroyed_;
};

TEST_F(EngineTest, ARemovedChildLeavesAtOnceAndIsDestroyedWhenTheFrameEnds) {
    int destroyed = 0;
    auto scene = std::make_unique<Scene>();
    auto* child = scene->addChild(std::make_unique<Counted>(destroyed), 0, 4);
    auto* sprite = child->addChild(std::make_unique<Sprite>(picture("a.png")));
    // Taken before the move, which leaves `scene` null.
    Scene* shown = scene.get();
    director().runWithScene(std::move(scene));
    step();
    ASSERT_EQ(renderer.lastQuads().size(), 1u);

    shown->removeChildByTag(4);
    EXPECT_EQ(shown->getChildByTag(4), nullptr);
    EXPECT_EQ(destroyed, 0);
    // The removed branch is still alive until the frame ends, so its sprite can be asked. After
    // the step below the pointer is dead and must not be used.
    EXPECT_FALSE(sprite->isRunning());
    step();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(renderer.lastQuads().empty());
}

TEST_F(EngineTest, PointsConvertBetweenDrawingAndNodeSpace) {
    Layer layer;
    auto* sprite = layer.addChild(std::make_unique<Sprite>(picture("box.png", 40, 20)));
    layer.setPosition(10.0f, 20.0f);
    sprite->setPosition(100.0f, 100.0f);
    sprite->setScale(2.0f);
    // The sprite's centre is drawn at (10 + 100, 20 + 100) = (110, 120). In its own space that is
    // half of 40 x 20, or (20, 10): node points start at the picture's bottom left and leave out
    // the scale.
    const Vec2 local = sprite->convertToNodeSpace({110.0f, 120.0f});
    EXPECT_NEAR(local.x, 20.0f, 1e-4f);
    EXPECT_NEAR(local.y, 10.0f, 1e-4f);
    const Vec2 back = sprite->convertToWorldSpace(local);
    EXPECT_NEAR(back.x, 110.0f, 1e-4f);
    EXPECT_NEAR(back.y, 120.0f, 1e-4f);
}

TEST_F(EngineTest, AScaledSceneShrinksTowardsItsAnchorWhileItsCornerStaysPut) {
    auto scene = std::make_unique<Scene>();
    auto* sprite = scene->addChild(std::make_unique<Sprite>(picture("box.png")));
    sprite->setPosition(384.0f, 1024.0f);
    scene->setAnchorPoint({0.5f, 0.0f});
    scene->setScaleY(0.5f);
    // Changing the anchor must not move the scene. Were it placed by its anchor, as a sprite is,
    // the window would shift left by half its width, 384, and the sprite's x below would be 0.
    EXPECT_EQ(scene->position(), (Vec2{0.0f, 0.0f}));
    const Vec2 drawn = sprite->convertToWorldSpace({5.0f, 5.0f});
    EXPECT_NEAR(drawn.x, 384.0f, 1e-4f);
    // The anchor is on the bottom edge, so heights halve towards 0: 1024 * 0.5 = 512. The x scale
    // stays 1 and keeps 384.
    EXPECT_NEAR(drawn.y, 512.0f, 1e-4f);
}

TEST_F(EngineTest, ScenesAndLayersAreWindowSized) {
    Scene scene;
    Layer layer;
    EXPECT_EQ(scene.contentSize(), (Size{768.0f, 1024.0f}));
    EXPECT_EQ(layer.contentSize(), (Size{768.0f, 1024.0f}));
    // The box starts at the origin, so a layer too is placed by its corner and not by its centre.
    EXPECT_EQ(layer.boundingBox(), (Rect{{0.0f, 0.0f}, {768.0f, 1024.0f}}));
}

}  // namespace
}  // namespace engine
