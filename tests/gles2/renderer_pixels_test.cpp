/*
 * Draws small scenes through the whole renderer and checks single pixels of the frame read back:
 * tint, blending, rotation, picture parts, filtering, oversized pictures and stretching. Pictures
 * are made in memory, placed as quads in design coordinates and passed to drawFrame, mostly in one
 * call per test. Parameterised suites take their case names from the `name` field. Exact matches
 * are asked for where a plain colour should arrive unchanged, and a small tolerance is given where
 * blending or tinting has to round.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/log.h"
#include "gl_test_support.h"

namespace gltest {
namespace {

using engine::Color4B;
using engine::Image;
using engine::Rect;
using engine::Vec2;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Covers x 284 to 484 and y 412 to 612, which leaves the screen's corners free for checking the
// background.
constexpr Rect kMiddle{{284.0f, 412.0f}, {200.0f, 200.0f}};
constexpr Vec2 kMiddleCenter{384.0f, 512.0f};

// The expected colour is written out by hand, so the test does not repeat the renderer's
// multiplication.
struct TintCase {
    const char* name;
    Color4B picture;
    Color4B tint;
    Color4B expected;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the struct's raw
// bytes.
void PrintTo(const TintCase& c, std::ostream* os) {
    *os << c.name;
}

class TintedSprite : public HeadlessGl, public ::testing::WithParamInterface<TintCase> {};

TEST_P(TintedSprite, ShowsItsPictureTimesItsColour) {
    const TintCase& c = GetParam();
    const auto picture = solidTexture(c.picture);
    const Image frame = drawFrame(*renderer, {rectQuad(picture, kMiddle, c.tint)});
    EXPECT_THAT(pixelAtDesign(frame, kMiddleCenter), ColorNear(c.expected, 1));
}

// In the brown case, 200 * 128 / 255 is 100.4 and 50 * 64 / 255 is 12.5, hence 100 and 13; a
// channel tinted with 255 is unchanged.
INSTANTIATE_TEST_SUITE_P(
    Colours, TintedSprite,
    ::testing::Values(
        TintCase{"WhiteTintedOrange", kWhite, {255, 128, 0, 255}, {255, 128, 0, 255}},
        TintCase{"BrownTintedGreen", {200, 100, 50, 255}, {128, 255, 64, 255}, {100, 100, 13, 255}},
        TintCase{"UntintedKeepsItsColour", {10, 20, 30, 255}, kWhite, {10, 20, 30, 255}},
        TintCase{"RedTintedCyanIsBlack", kRed, {0, 255, 255, 255}, kBlack}),
    CaseName{});

// Holds no expected colour: over() works it out from the three inputs.
struct BlendCase {
    const char* name;
    Color4B background;
    Color4B picture;
    Color4B color;
};

/// Straight-alpha "over": what a translucent sprite should show over an opaque background.
Color4B over(const BlendCase& c) {
    // The picture's and the tint's opacities multiply. In the faint shadow case, 200/255 * 51/255
    // is about 0.157, so black over white leaves 255 * 0.843 = 215.
    const float alpha = (c.picture.a / 255.0f) * (c.color.a / 255.0f);
    const auto channel = [&](int picture, int tint, int background) {
        const float source = (picture / 255.0f) * (tint / 255.0f);
        return static_cast<std::uint8_t>(
            std::lround((source * alpha + (background / 255.0f) * (1.0f - alpha)) * 255.0f));
    };
    // The background is opaque, so the result is opaque whatever the sprite's alpha.
    return {channel(c.picture.r, c.color.r, c.background.r),
            channel(c.picture.g, c.color.g, c.background.g),
            channel(c.picture.b, c.color.b, c.background.b), 255};
}

void PrintTo(const BlendCase& c, std::ostream* os) {
    *os << c.name;
}

class TranslucentSprite : public HeadlessGl, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(TranslucentSprite, MixesWithWhatIsBehindIt) {
    const BlendCase& c = GetParam();
    const auto background = solidTexture(c.background);
    const auto picture = solidTexture(c.picture);
    const Image frame = drawFrame(
        *renderer, {rectQuad(background, {{0, 0}, kDesign}), rectQuad(picture, kMiddle, c.color)});
    EXPECT_THAT(pixelAtDesign(frame, kMiddleCenter), ColorNear(over(c), 1));
    // This point is outside the sprite, where the background must be exactly as drawn.
    EXPECT_THAT(pixelAtDesign(frame, {10.0f, 10.0f}), ColorNear(c.background, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Opacities, TranslucentSprite,
    ::testing::Values(
        BlendCase{"HalfOpacity", kBlue, kRed, {255, 255, 255, 128}},
        BlendCase{"HalfTransparentPicture", kBlue, {255, 0, 0, 128}, kWhite},
        BlendCase{"TintedAndBothHalf", {40, 80, 120, 255}, {255, 255, 255, 128}, {0, 255, 0, 128}},
        BlendCase{"FaintShadow", kWhite, {0, 0, 0, 200}, {255, 255, 255, 51}},
        BlendCase{"ZeroOpacityShowsNothing", kGreen, kRed, {255, 255, 255, 0}}),
    CaseName{});

TEST_F(HeadlessGl, RotatedSpriteCornersLandWhereTheSpriteWasTurned) {
    // A 200 x 120 picture turned 30 degrees clockwise about the middle of the screen; each
    // corner shows its own quarter's colour, and just beyond each corner is the background.
    const auto picture = quartersTexture(200, 120, kRed, kGreen, kBlue, kYellow);
    const engine::Quad quad = turnedQuad(picture, kMiddleCenter, {200.0f, 120.0f}, 30.0f);
    const Image frame = drawFrame(*renderer, {quad});

    // Same order as turnedQuad's corners. The picture's own top row holds red and green, so the
    // two bottom corners show blue and yellow.
    const Color4B cornerColours[4] = {kBlue, kYellow, kGreen, kRed};  // BL, BR, TR, TL
    for (int i = 0; i < 4; ++i) {
        const Vec2 corner = quad.corners[i];
        // A step of 4 units along the line to the centre moves about 3.4 along the sprite's long
        // side and 2.1 along its short side, enough to be clear of the edge on both sides.
        const Vec2 towardsCenter = kMiddleCenter - corner;
        const float length = std::hypot(towardsCenter.x, towardsCenter.y);
        const Vec2 unit = towardsCenter * (1.0f / length);
        SCOPED_TRACE(i);
        EXPECT_THAT(pixelAtDesign(frame, corner + unit * 4.0f), ColorNear(cornerColours[i], 2));
        EXPECT_THAT(pixelAtDesign(frame, corner - unit * 4.0f), ColorNear(kBlack, 0));
    }
}

TEST_F(HeadlessGl, PartOfAPictureShowsOnlyThatPart) {
    const auto atlas = quartersTexture(64, 64, kRed, kGreen, kBlue, kYellow);
    engine::Quad quad = rectQuad(atlas, kMiddle);
    // Texture coordinates start at the picture's top-left, with v growing downwards. The 32 texels
    // shown cover 200 units, 6.25 each, so half a texel is about 3.1 and the check 8 units in is
    // past any blending at the edge.
    quad.uv = {{0.5f, 0.0f}, {0.5f, 0.5f}};  // the top-right quarter
    const Image frame = drawFrame(*renderer, {quad});
    // Beyond half a magnified texel from the edge, nothing of the neighbouring quarters shows.
    EXPECT_THAT(pixelAtDesign(frame, kMiddle.origin + Vec2{8.0f, 8.0f}), ColorNear(kGreen, 0));
    EXPECT_THAT(pixelAtDesign(frame, kMiddleCenter), ColorNear(kGreen, 0));
}

TEST_F(HeadlessGl, TransparentEdgesOfAStretchedPictureLeaveNoDarkFringe) {
    // Straight-alpha pictures filtered without premultiplying blend their invisible black
    // pixels into the visible ones and draw a grey seam over a white background.
    Image pixels(2, 1);
    pixels.setPixel(0, 0, kWhite);
    // Halfway between the two pixels, plain filtering gives grey 128 at half alpha, which over
    // white shows about 191. With colours multiplied by alpha first, the same point adds up to
    // 255.
    pixels.setPixel(1, 0, kTransparent);
    const auto picture = pool->adopt("edge", std::move(pixels));
    const auto background = solidTexture(kWhite);
    const Image frame = drawFrame(
        *renderer, {rectQuad(background, {{0, 0}, kDesign}), rectQuad(picture, {{0, 0}, kDesign})});
    // Steps across the whole width, because the blend between the two pixels is spread over half
    // the screen. Any row would do, as the picture is one pixel high.
    for (int x = 0; x < frame.width; x += 7) {
        ASSERT_THAT(frame.pixel(x, 500), ColorNear(kWhite, 1)) << "x " << x;
    }
}

TEST_F(HeadlessGl, PictureOfOddSizeIsDrawnWhole) {
    // Neither 3 nor 5 is a power of two, and OpenGL ES 2 samples such textures only with clamped
    // edges and no mipmaps. Of the five rows the top two are red, and the points checked are 4
    // units from the top and bottom edges.
    const auto picture = quartersTexture(3, 5, kRed, kRed, kGreen, kGreen);
    const Image frame = drawFrame(*renderer, {rectQuad(picture, {{0, 0}, kDesign})});
    EXPECT_THAT(pixelAtDesign(frame, {384.0f, 1020.0f}), ColorNear(kRed, 0));
    EXPECT_THAT(pixelAtDesign(frame, {384.0f, 4.0f}), ColorNear(kGreen, 0));
}

TEST_F(HeadlessGl, PictureTooLargeForTheDeviceIsSkippedWithOneLogLine) {
    engine::CapturingLogSink log;
    // Has to be in place before the first draw, so that the message is caught.
    engine::ScopedLogSink scoped(log);
    const auto huge = pool->adopt("huge.png", Image(20000, 1));
    const auto red = solidTexture(kRed);
    // The second frame shows the same picture again and must not add another line.
    for (int frameNumber = 0; frameNumber < 2; ++frameNumber) {
        const Image frame =
            drawFrame(*renderer, {rectQuad(huge, {{0, 0}, kDesign}), rectQuad(red, kMiddle)});
        EXPECT_THAT(pixelAtDesign(frame, {10.0f, 10.0f}), ColorNear(kBlack, 0));
        // The red quad comes after the oversized one in the list, so skipping that one must not
        // stop the rest of the frame.
        EXPECT_THAT(pixelAtDesign(frame, kMiddleCenter), ColorNear(kRed, 0));
    }
    // Matches exactly one line, which must name the picture.
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("huge.png")));
}

struct StretchCase {
    const char* name;
    int width;
    int height;
};

// Prints the size itself, which is what a failing case needs to show.
void PrintTo(const StretchCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class Stretch : public HeadlessGl, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(Stretch, DesignAreaFillsTheWholeSurfaceAndTheShotHasItsSize) {
    const StretchCase& c = GetParam();
    // The context and the renderer are each told the new size, and both must agree before a frame
    // is drawn.
    context->resize(c.width, c.height);
    renderer->setSurfaceSize(c.width, c.height);
    const auto red = solidTexture(kRed);
    const auto green = solidTexture(kGreen);
    // The design's bottom-left quarter red, its top-right quarter green.
    const Image frame = drawFrame(*renderer, {rectQuad(red, {{0, 0}, {384.0f, 512.0f}}),
                                              rectQuad(green, {{384.0f, 512.0f}, {384, 512}})});
    ASSERT_EQ(frame.width, c.width);
    ASSERT_EQ(frame.height, c.height);
    // Checks the surface's outermost pixels and the two that meet diagonally at its centre. At
    // 1080 x 1920 those are (539, 960) in red and (540, 959) in green, so borders or a seam one
    // pixel off would fail.
    EXPECT_THAT(frame.pixel(0, c.height - 1), ColorNear(kRed, 0));
    EXPECT_THAT(frame.pixel(c.width / 2 - 1, c.height / 2), ColorNear(kRed, 0));
    EXPECT_THAT(frame.pixel(c.width / 2, c.height / 2 - 1), ColorNear(kGreen, 0));
    EXPECT_THAT(frame.pixel(c.width - 1, 0), ColorNear(kGreen, 0));
    // The two quarters left undrawn keep the black clear.
    EXPECT_THAT(frame.pixel(c.width - 1, c.height - 1), ColorNear(kBlack, 0));
    EXPECT_THAT(frame.pixel(0, 0), ColorNear(kBlack, 0));
}

// Includes the design's own size, a smaller one of the same shape, and wider and narrower shapes
// where the two axes stretch by different factors.
INSTANTIATE_TEST_SUITE_P(Surfaces, Stretch,
                         ::testing::Values(StretchCase{"Surface768x1024", 768, 1024},
                                           StretchCase{"Surface384x512", 384, 512},
                                           StretchCase{"Surface1536x1024", 1536, 1024},
                                           StretchCase{"Surface1080x1920", 1080, 1920},
                                           StretchCase{"Surface1024x768", 1024, 768}),
                         CaseName{});

}  // namespace
}  // namespace gltest
