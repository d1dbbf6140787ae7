/*
 * Draws frames and render targets, takes the GL context away and gives it back, and compares
 * pixels read back before and after. A rebuild has a fixed order: lose(), recreate(), then
 * rebuildDeviceState(), since GL objects can only be made again in a current context. The picture
 * handles live through the loss, so the same quads can be drawn on both sides of it. The last two
 * tests set up their own context and renderer, to compare kinds of surface and to draw into a
 * context that the renderer's side did not create.
 */
#include <vector>

#include "engine/host_gl_context.h"
#include "engine/log.h"
#include "gl_test_support.h"
#include "largest_step.h"

namespace gltest {
namespace {

using engine::BlendMode;
using engine::EglHeadlessContext;
using engine::HeldPicture;
using engine::Image;
using engine::Quad;

/// A frame with a backdrop, a tinted, a turned, a translucent sprite and additive specks.
class BusyScene {
  public:
    // The sprite's quarters differ in alpha (255, 128 and kTransparent) and the specks have 160,
    // so that blending affects the compared pixels.
    BusyScene()
        : backdrop_(quartersTexture(96, 128, {200, 180, 160, 255}, {90, 120, 150, 255},
                                    {30, 60, 90, 255}, {250, 240, 230, 255})),
          sprite_(quartersTexture(50, 50, kRed, {0, 255, 0, 128}, kBlue, kTransparent)),
          speck_(solidTexture({255, 255, 255, 160}, 8, 8)) {}

    // The opaque backdrop fills the design area and so has to come first. The list holds 34 quads:
    // one backdrop, three sprites and 30 specks.
    std::vector<Quad> quads() const {
        std::vector<Quad> quads{rectQuad(backdrop_, {{0, 0}, kDesign})};
        quads.push_back(rectQuad(sprite_, {{100, 100}, {200, 150}}, {255, 128, 0, 255}));
        quads.push_back(turnedQuad(sprite_, {500, 600}, {180, 120}, 7.0f));
        quads.push_back(rectQuad(sprite_, {{300, 700}, {250, 250}}, {255, 255, 255, 140}));
        for (int i = 0; i < 30; ++i) {
            quads.push_back(rectQuad(
                speck_,
                {{static_cast<float>(20 + i * 23), static_cast<float>(400 + i * 7)}, {16, 16}},
                {255, 200, 100, 200}, BlendMode::additive()));
        }
        return quads;
    }
    const HeldPicture& sprite() const { return sprite_; }

  private:
    HeldPicture backdrop_;
    HeldPicture sprite_;
    HeldPicture speck_;
};

class ContextRebuild : public HeadlessGl {
  protected:
    // The ASSERTs need a function returning void, and a failing one leaves this helper only: the
    // calling test goes on.
    void loseAndRebuild() {
        context->lose();
        ASSERT_TRUE(context->isLost());
        ASSERT_TRUE(context->recreate());
        ASSERT_FALSE(context->isLost());
        renderer->rebuildDeviceState();
    }

    // Each call begins the target from kTransparent, so drawing the same translucent quads twice
    // gives equal pixels instead of a blend over the first result.
    Image drawIntoTarget(engine::RenderTargetSurface& target, const std::vector<Quad>& quads) {
        renderer->beginTarget(target, kTransparent);
        for (const Quad& quad : quads) {
            renderer->drawQuad(quad);
        }
        renderer->endTarget();
        return renderer->readTarget(target);
    }

    BusyScene scene;
};

TEST_F(ContextRebuild, FrameAfterTheRebuildEqualsTheFrameBefore) {
    const Image before = drawFrame(*renderer, scene.quads());
    loseAndRebuild();
    const Image after = drawFrame(*renderer, scene.quads());
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    // Every byte has to match; there is no tolerance.
    EXPECT_TRUE(after.rgba == before.rgba);
    // 34 quads in three calls: quads are still batched after the rebuild.
    EXPECT_EQ(renderer->lastDrawCalls().size(), 3u);
}

TEST_F(ContextRebuild, LiveRenderTargetKeepsItsPixelsAndStillDraws) {
    auto target = renderer->createTarget(300, 200);
    const std::vector<Quad> quads{
        rectQuad(scene.sprite(), {{10, 10}, {280, 180}}, {255, 255, 255, 200})};
    const Image before = drawIntoTarget(*target, quads);
    loseAndRebuild();
    // Read before anything is drawn again, as a new drawing would hide lost pixels.
    EXPECT_TRUE(renderer->readTarget(*target).rgba == before.rgba);
    EXPECT_TRUE(drawIntoTarget(*target, quads).rgba == before.rgba);
    // A target first made in the new context has to give the same pixels as the one carried over.
    auto laterTarget = renderer->createTarget(300, 200);
    EXPECT_TRUE(drawIntoTarget(*laterTarget, quads).rgba == before.rgba);
}

TEST_F(ContextRebuild, PictureFromBeforeTheLossDoesNotDeleteAPictureOfTheNewContext) {
    HeldPicture old = solidTexture(kGreen);
    // Drawing puts the old picture into use in the old context before that is lost.
    drawFrame(*renderer, {rectQuad(old, {{0, 0}, {50, 50}})});
    loseAndRebuild();
    // The new picture may get the GL name the old one had in the old context.
    const HeldPicture fresh = solidTexture(kRed);
    drawFrame(*renderer, {rectQuad(fresh, {{0, 0}, {50, 50}})});
    // Let go only once the new picture has been drawn; the next frame would show if this took the
    // new picture's texture along.
    old = {};
    const Image frame = drawFrame(*renderer, {rectQuad(fresh, {{0, 0}, {50, 50}})});
    EXPECT_THAT(pixelAtDesign(frame, {25, 25}), ColorNear(kRed, 0));
}

TEST_F(ContextRebuild, PicturesDroppedBetweenFramesLeaveTheOthersShowing) {
    std::vector<HeldPicture> shown;
    for (int i = 0; i < 8; ++i) {
        // Red tells the pictures apart: 0, 30, 60 and so on up to 210 for picture 7.
        shown.push_back(solidTexture({static_cast<std::uint8_t>(30 * i), 0, 0, 255}));
    }
    std::vector<Quad> quads;
    for (int i = 0; i < 8; ++i) {
        quads.push_back(rectQuad(shown[i], {{static_cast<float>(i) * 90.0f, 0}, {80, 80}}));
    }
    drawFrame(*renderer, quads);
    shown[2] = {};
    shown[5] = {};
    const HeldPicture newcomer = solidTexture(kYellow);
    // Of the earlier quads only the last is drawn again, next to a picture made after two were
    // dropped.
    const Image frame = drawFrame(*renderer, {quads[7], rectQuad(newcomer, {{0, 500}, {80, 80}})});
    // The middle of picture 7's square: x = 7 * 90 + 40 = 670, red = 30 * 7 = 210.
    EXPECT_THAT(pixelAtDesign(frame, {7 * 90 + 40, 40}),
                ColorNear((engine::Color4B{210, 0, 0, 255}), 0));
    EXPECT_THAT(pixelAtDesign(frame, {40, 540}), ColorNear(kYellow, 0));
}

TEST_F(ContextRebuild, WhileLostFramesDrawNothingAndSaySoOnce) {
    engine::CapturingLogSink log;
    engine::ScopedLogSink scoped(log);
    context->lose();
    for (int i = 0; i < 3; ++i) {
        const Image frame = drawFrame(*renderer, scene.quads());
        EXPECT_EQ(frame.width, 768);
        EXPECT_EQ(frame.height, 1024);
        EXPECT_TRUE(renderer->lastDrawCalls().empty());
    }
    // One line for three lost frames, counted before the context returns.
    EXPECT_EQ(log.lines().size(), 1u);
    ASSERT_TRUE(context->recreate());
    renderer->rebuildDeviceState();
    drawFrame(*renderer, scene.quads());
    EXPECT_EQ(renderer->lastDrawCalls().size(), 3u);
}

TEST(HeadlessContext, PbufferSurfaceShowsTheSameFrame) {
    const BusyScene scene;
    Image frames[2];
    const EglHeadlessContext::Surface kinds[2] = {EglHeadlessContext::Surface::Surfaceless,
                                                  EglHeadlessContext::Surface::Pbuffer};
    for (int i = 0; i < 2; ++i) {
        auto context = EglHeadlessContext::create(768, 1024, kinds[i]);
        ASSERT_NE(context, nullptr);
        // Without this check, a context of another kind than asked for could make the comparison
        // meaningless.
        ASSERT_EQ(context->surfaceKind(), kinds[i]);
        // Declared after the context, so it is destroyed first, while its context still exists.
        engine::Gles2Renderer renderer(*context);
        renderer.usePictures(testPictures());
        frames[i] = drawFrame(renderer, scene.quads());
    }
    // The same to the step: softpipe's pbuffer lies one step off at 205 of the busy scene's
    // channels; llvmpipe draws both alike.
    EXPECT_LE(tinselfit::largestStep(frames[0], frames[1]), 1);
}

TEST(HostContext, RendererDrawsIntoWhatTheHostMadeCurrentAndRebuildsAfterANewSurface) {
    // The host's GL thread owns a context with a window-like surface; the library makes none.
    auto hostSide = EglHeadlessContext::create(600, 800, EglHeadlessContext::Surface::Pbuffer);
    ASSERT_NE(hostSide, nullptr);
    engine::HostGlContext current(600, 800);
    engine::Gles2Renderer renderer(current);
    renderer.usePictures(testPictures());
    const BusyScene scene;
    const Image before = drawFrame(renderer, scene.quads());
    EXPECT_EQ(before.width, 600);
    // The point lies in the upper left quarter of the tinted sprite, which spans 100 to 300 across
    // and 100 to 250 up. That quarter is red, so the tint's green of 128 has nothing to scale and
    // pure red remains.
    EXPECT_THAT(pixelAtDesign(before, {150, 220}), ColorNear((engine::Color4B{255, 0, 0, 255}), 0));

    // The surface came back with a new context and a new size.
    hostSide->lose();
    ASSERT_TRUE(hostSide->recreate());
    hostSide->resize(768, 1024);
    // The host's surface, this context object and the renderer each get the new size separately,
    // all before the rebuild.
    current.setSurfaceSize(768, 1024);
    renderer.setSurfaceSize(768, 1024);
    renderer.rebuildDeviceState();
    const Image after = drawFrame(renderer, scene.quads());
    EXPECT_EQ(after.width, 768);
    // The same design point as before, though the frame is now 768 pixels wide instead of 600.
    EXPECT_THAT(pixelAtDesign(after, {150, 220}), ColorNear((engine::Color4B{255, 0, 0, 255}), 0));
}

}  // namespace
}  // namespace gltest
