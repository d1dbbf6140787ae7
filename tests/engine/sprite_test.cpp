/*
 * Places sprites in a running scene, steps a frame and inspects the quads and draw calls the
 * renderer received, without reading pixels. The fixture puts one layer in the scene, and sprites
 * added to it reach the renderer at the next step. Changes to a sprite therefore have to come
 * before the step whose quads are examined.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine_test_fixture.h"

namespace engine {
namespace {

class SpriteTest : public testing::EngineTest {
  protected:
    SpriteTest() {
        auto scene = std::make_unique<Scene>();
        layer = scene->addChild(std::make_unique<Layer>());
        director().runWithScene(std::move(scene));
    }
    // Steps one frame itself, so call it after the sprite is set up. The quad returned belongs to
    // the renderer's list for that frame: read it before stepping again.
    const Quad& onlyQuad() {
        step();
        EXPECT_EQ(renderer.lastQuads().size(), 1u);
        return renderer.lastQuads().front();
    }
    Layer* layer = nullptr;
};

TEST_F(SpriteTest, IsCentredOnItsPositionAtThePicturesSize) {
    auto* sprite = layer->addChild(std::make_unique<Sprite>(picture("box.png", 40, 20)));
    sprite->setPosition(100.0f, 200.0f);
    const Quad& quad = onlyQuad();
    // Corners run from bottom left to bottom right, top right and top left. Half of 40 by 20 is
    // taken from and added to (100, 200), giving 80 to 120 across and 190 to 210 up.
    EXPECT_EQ(quad.corners[0], (Vec2{80.0f, 190.0f}));
    EXPECT_EQ(quad.corners[1], (Vec2{120.0f, 190.0f}));
    EXPECT_EQ(quad.corners[2], (Vec2{120.0f, 210.0f}));
    EXPECT_EQ(quad.corners[3], (Vec2{80.0f, 210.0f}));
    EXPECT_EQ(pictures().name(quad.picture), "box.png");
    EXPECT_EQ(quad.blend, BlendMode::normal());
}

// The size comes from the first picture and survives the swap. Had the sprite taken the new 64 by
// 64 size, its top right corner would be (132, 232) and not (120, 210).
TEST_F(SpriteTest, ASwappedPictureIsStretchedToTheSpritesSize) {
    auto* sprite =
        layer->addChild(std::make_unique<Sprite>(picture("grayscal texture.png", 40, 20)));
    sprite->setPosition(100.0f, 200.0f);
    const Rect before = sprite->boundingBox();
    sprite->setTexture(picture("santa cloth texture (3).png", 64, 64));
    EXPECT_EQ(sprite->contentSize(), (Size{40.0f, 20.0f}));
    EXPECT_EQ(sprite->boundingBox(), before);
    const Quad& quad = onlyQuad();
    EXPECT_EQ(pictures().name(quad.picture), "santa cloth texture (3).png");
    EXPECT_EQ(quad.corners[2], (Vec2{120.0f, 210.0f}));
}

TEST_F(SpriteTest, DrawsWithItsColourAndOpacity) {
    auto* sprite = layer->addChild(std::make_unique<Sprite>(picture("cloth.png")));
    sprite->setColor({200, 100, 50});
    sprite->setOpacity(128);
    // Opacity becomes the quad's alpha, and the colour is passed on without being multiplied by
    // it.
    EXPECT_EQ(onlyQuad().color, (Color4B{200, 100, 50, 128}));
}

// The child is never hidden itself, so an empty quad list shows that the parent's flag stops the
// whole branch.
TEST_F(SpriteTest, AHiddenParentHidesItsChildren) {
    auto* parent = layer->addChild(std::make_unique<Sprite>(picture("a.png")));
    parent->addChild(std::make_unique<Sprite>(picture("b.png")));
    parent->setVisible(false);
    step();
    EXPECT_TRUE(renderer.lastQuads().empty());
}

TEST_F(SpriteTest, ChildrenAreDrawnThroughTheirParentsTransform) {
    auto* parent = layer->addChild(std::make_unique<Sprite>(picture("a.png", 10, 10)));
    parent->setPosition(100.0f, 100.0f);
    parent->setScale(2.0f);
    auto* child = parent->addChild(std::make_unique<Sprite>(picture("b.png", 4, 4)));
    // A child's origin is its parent's bottom left corner, not the parent's centre. The doubled
    // parent reaches 10 to each side of 100, hence 90, and the doubled child reaches 4 to each
    // side of that, hence 86 and 94.
    child->setPosition(0.0f, 0.0f);
    step();
    ASSERT_EQ(renderer.lastQuads().size(), 2u);
    // The parent's bottom-left corner is at (90, 90); the child is centred there at twice its size.
    EXPECT_EQ(renderer.lastQuads()[1].corners[0], (Vec2{86.0f, 86.0f}));
    EXPECT_EQ(renderer.lastQuads()[1].corners[2], (Vec2{94.0f, 94.0f}));
}

// Merging joins neighbours in drawing order. The last atlas sprite comes after the other picture,
// so it cannot join the first hundred without changing what covers what: the calls are atlas,
// other, atlas.
TEST_F(SpriteTest, QuadsOfOnePictureMergeIntoOneDrawCall) {
    const HeldPicture atlas = picture("atlas.png");
    const HeldPicture other = picture("other.png");
    for (int i = 0; i < 100; ++i) {
        layer->addChild(std::make_unique<Sprite>(atlas))->setPosition(i * 5.0f, 100.0f);
    }
    step();
    ASSERT_EQ(renderer.lastDrawCalls().size(), 1u);
    EXPECT_EQ(renderer.lastDrawCalls()[0].quadCount, 100);
    layer->addChild(std::make_unique<Sprite>(other));
    layer->addChild(std::make_unique<Sprite>(atlas));
    step();
    EXPECT_EQ(renderer.lastDrawCalls().size(), 3u);
}

}  // namespace
}  // namespace engine
