/*
 * Draws sprites and scenes into an off-screen target and compares the pixels read back, mostly
 * against hand-computed positions. The fixture runs a scene with one layer, and the tests hang
 * sprites on that layer. A picture is made either at once, with begin, draw and end, or over
 * several frames, with drawInBands and then repeated drawNextBand calls. Both kinds of pass share
 * one renderer with the on-screen frames, so lastQuads tells which pass drew last.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/layer.h"
#include "engine/render_texture.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine_test_fixture.h"

namespace engine {
namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kClear{0, 0, 0, 0};

class RenderTextureTest : public testing::EngineTest {
  protected:
    // The layer is added before the scene is moved into the director, which owns both from then
    // on. The tests keep plain pointers to nodes, good only while that scene lives.
    RenderTextureTest() {
        auto scene = std::make_unique<Scene>();
        layer = scene->addChild(std::make_unique<Layer>());
        director().runWithScene(std::move(scene));
    }
    Layer* layer = nullptr;
};

// Drawing coordinates count up from the bottom and image rows count down from the top, so drawing
// row y is image row 8 - 1 - y. The sprite covers columns 2 to 5, and the clear pixels checked lie
// just beside, above and below it.
TEST_F(RenderTextureTest, DrawsANodeByItselfWithItsOwnTransformAndReadsBackUpright) {
    // The layer's offset is not part of the picture: only the sprite's own placement counts.
    layer->setPosition(300.0f, 300.0f);
    auto* sprite = layer->addChild(std::make_unique<Sprite>(picture("red.png", 4, 2, kRed)));
    sprite->setAnchorPoint({0.0f, 0.0f});
    sprite->setPosition(2.0f, 5.0f);
    RenderTexture target(renderer, 10, 8);
    target.begin();
    target.draw(*sprite);
    target.end();
    const Image image = target.readImage();
    ASSERT_EQ(image.width, 10);
    ASSERT_EQ(image.height, 8);
    // Drawing rows 5 and 6 from the bottom are image rows 2 and 1 from the top.
    EXPECT_EQ(image.pixel(2, 1), kRed);
    EXPECT_EQ(image.pixel(5, 2), kRed);
    EXPECT_EQ(image.pixel(6, 2), kClear);
    EXPECT_EQ(image.pixel(2, 0), kClear);
    EXPECT_EQ(image.pixel(2, 3), kClear);
}

// The target is filled by the red base, and the half-transparent green covers only the middle 2 by
// 2 pixels.
TEST_F(RenderTextureTest, LayersDrawInTurnAndAHiddenOneDrawsNothing) {
    auto* base = layer->addChild(std::make_unique<Sprite>(picture("base.png", 8, 8, kRed)));
    auto* overlay = layer->addChild(std::make_unique<Sprite>(picture("overlay.png", 8, 8, kBlue)));
    auto* top =
        layer->addChild(std::make_unique<Sprite>(picture("top.png", 2, 2, {0, 255, 0, 128})));
    for (Sprite* s : {base, overlay, top}) {
        s->setPosition(4.0f, 4.0f);
    }
    overlay->setVisible(false);
    base->setColor({255, 255, 255});
    RenderTexture target(renderer, 8, 8);
    target.begin();
    for (Sprite* s : {base, overlay, top}) {
        target.draw(*s);
    }
    target.end();
    const Image image = target.readImage();
    EXPECT_EQ(image.pixel(0, 0), kRed);
    // Green at alpha 128 over opaque red gives red 255 * 127 / 255 = 127 and green 255 * 128 / 255
    // = 128, and the result stays opaque. Any blue here would mean that the hidden overlay was
    // drawn.
    EXPECT_EQ(image.pixel(4, 4), (Color4B{127, 128, 0, 255}));
    EXPECT_EQ(renderer.lastQuads().size(), 2u);
}

// The saved blue must still be 255 beside an alpha of 128. A file holding colour already
// multiplied by its alpha would show about 128 instead.
TEST_F(RenderTextureTest, KeepsSemiTransparentPixelsAndSavesThemAsPng) {
    auto* sprite =
        layer->addChild(std::make_unique<Sprite>(picture("glass.png", 4, 4, {0, 0, 255, 128})));
    sprite->setPosition(2.0f, 2.0f);
    RenderTexture target(renderer, 4, 4);
    target.begin();
    target.draw(*sprite);
    target.end();
    const std::string path = engine().files().writablePath() + "cloth_pass_dressup.png";
    ASSERT_TRUE(target.saveToFile(path));
    const std::optional<Image> saved = decodePngFile(path);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->pixel(1, 1), (Color4B{0, 0, 255, 128}));
}

// The pass is left empty because only the saving matters: the missing parent folder makes it
// return false and leave a line in the log.
TEST_F(RenderTextureTest, AnUnwritableFileIsReportedAndNothingBreaks) {
    RenderTexture target(renderer, 4, 4);
    target.begin();
    target.end();
    EXPECT_FALSE(target.saveToFile(resources.file("no-such-folder/Image_Save.png")));
    EXPECT_FALSE(log.lines().empty());
}

// The sprite spans drawing rows 507 to 516, and image row 511 is drawing row 1024 - 1 - 511 = 512,
// inside it. The single quad after the step shows that the target's quads do not carry over into
// the frame, whose untouched corner is opaque black.
TEST_F(RenderTextureTest, TheFrameAfterATargetPassIsDrawnAsBefore) {
    auto* sprite = layer->addChild(std::make_unique<Sprite>(picture("a.png", 10, 10, kRed)));
    sprite->setPosition(384.0f, 512.0f);
    RenderTexture target(renderer, 768, 1024);
    target.begin();
    target.draw(*director().runningScene());
    target.end();
    step();
    ASSERT_EQ(renderer.lastQuads().size(), 1u);
    EXPECT_EQ(target.readImage().pixel(384, 511), kRed);
    EXPECT_EQ(renderer.readFrame().pixel(384, 511), kRed);
    EXPECT_EQ(renderer.readFrame().pixel(0, 0), (Color4B{0, 0, 0, 255}));
}

TEST_F(RenderTextureTest, APictureDrawnInBandsIsTheNodeAsItWasWhenKept) {
    auto* sprite = layer->addChild(std::make_unique<Sprite>(picture("b.png", 4, 4, kRed)));
    sprite->setAnchorPoint({0.0f, 0.0f});
    sprite->setPosition(2.0f, 2.0f);
    RenderTexture target(renderer, 8, 8);
    target.drawInBands(*sprite, 3);
    // What changes after the picture was kept is not in it: each band draws the kept quad,
    // while the frames between the bands draw the sprite where it is now.
    sprite->setPosition(5.0f, 5.0f);
    for (int band = 0; band < 3; ++band) {
        step();
        // The quad list is read on both sides of the band call: x is 5 from the frame just
        // stepped, then 2 from the quad kept before the move.
        EXPECT_EQ(boundingRect(renderer.lastQuads().at(0).corners).origin.x, 5.0f);
        EXPECT_EQ(target.drawNextBand(), RenderTexture::Bands::Drawing);
        EXPECT_EQ(boundingRect(renderer.lastQuads().at(0).corners).origin.x, 2.0f);
    }
    // The call after the last band's copies it out and draws nothing more.
    step();
    EXPECT_EQ(target.drawNextBand(), RenderTexture::Bands::Done);
    EXPECT_EQ(boundingRect(renderer.lastQuads().at(0).corners).origin.x, 5.0f);
    const Image image = target.readImage();
    EXPECT_EQ(image.pixel(2, 5), kRed);
    EXPECT_EQ(image.pixel(5, 2), kRed);
    // The moved sprite would cover columns 5 to 7 of image rows 0 to 2, so a clear pixel here
    // proves that no band used the new position.
    EXPECT_EQ(image.pixel(6, 1), kClear);
}

// One band of four is drawn before the sprite is hidden, so the read has to finish the other three
// from what was kept. Opposite corners are checked, which covers the first and last rows whichever
// end the bands start from. Nothing is left afterwards, hence Done at the next call.
TEST_F(RenderTextureTest, ReadingAPictureBeforeItsLastBandDrawsWhatIsLeft) {
    auto* sprite = layer->addChild(std::make_unique<Sprite>(picture("c.png", 8, 8, kBlue)));
    sprite->setAnchorPoint({0.0f, 0.0f});
    RenderTexture target(renderer, 8, 8);
    target.drawInBands(*sprite, 4);
    ASSERT_EQ(target.drawNextBand(), RenderTexture::Bands::Drawing);
    sprite->setVisible(false);
    const Image image = target.readImage();
    EXPECT_EQ(image.pixel(0, 0), kBlue);
    EXPECT_EQ(image.pixel(7, 7), kBlue);
    EXPECT_EQ(target.drawNextBand(), RenderTexture::Bands::Done);
}

}  // namespace
}  // namespace engine
