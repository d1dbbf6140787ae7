/*
 * Builds the pictures, quads and frames that the GL tests draw, and runs the fixture that gives a
 * test its context and renderer. SetUp points a file-wide pool pointer at the test's own pool, and
 * the texture helpers adopt their pixels into whichever pool testPictures() finds at that moment.
 * Quads made from those pictures go through drawFrame, and pixelAtDesign then looks up the result
 * in design coordinates.
 */
#include "gl_test_support.h"

#include <cmath>
#include <numbers>

namespace engine {

void PrintTo(Color4B c, std::ostream* os) {
    *os << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
}

}  // namespace engine

namespace gltest {

using engine::Color4B;
using engine::HeldPicture;
using engine::Image;
using engine::Quad;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

// Not owned: set by SetUp, cleared by TearDown, and null outside that span.
engine::PicturePool* runningPool = nullptr;

}  // namespace

engine::PicturePool& testPictures() {
    // Tests without a context of their own make their pictures here.
    static engine::PicturePool fallback;
    return runningPool != nullptr ? *runningPool : fallback;
}

HeldPicture solidTexture(Color4B color, int width, int height) {
    Image pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.setPixel(x, y, color);
        }
    }
    return testPictures().adopt("solid", std::move(pixels));
}

HeldPicture quartersTexture(int width, int height, Color4B topLeft, Color4B topRight,
                            Color4B bottomLeft, Color4B bottomRight) {
    Image pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer halves give the spare column and row of an odd size to the right and the
            // bottom: 3 x 5 splits into 1 and 2 columns, 2 and 3 rows. Row 0 is the top.
            const bool left = x < width / 2;
            const bool top = y < height / 2;
            pixels.setPixel(x, y,
                            top ? (left ? topLeft : topRight) : (left ? bottomLeft : bottomRight));
        }
    }
    return testPictures().adopt("quarters", std::move(pixels));
}

Quad rectQuad(const HeldPicture& picture, Rect rect, Color4B color, engine::BlendMode blend) {
    Quad quad;
    quad.picture = picture.picture();
    // Corners run bottom-left, bottom-right, top-right, top-left with y up; turnedQuad keeps the
    // same order.
    quad.corners[0] = {rect.minX(), rect.minY()};
    quad.corners[1] = {rect.maxX(), rect.minY()};
    quad.corners[2] = {rect.maxX(), rect.maxY()};
    quad.corners[3] = {rect.minX(), rect.maxY()};
    quad.color = color;
    quad.blend = blend;
    return quad;
}

Quad turnedQuad(const HeldPicture& picture, Vec2 center, Size size, float degrees, Color4B color) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float hw = size.width * 0.5f;
    const float hh = size.height * 0.5f;
    const Vec2 offsets[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    Quad quad;
    quad.picture = picture.picture();
    for (int i = 0; i < 4; ++i) {
        // Clockwise with y up.
        const Vec2 o = offsets[i];
        // For a 200 x 120 quad at 30 degrees, the top-right offset (100, 60) becomes about (116.6,
        // 2.0): it swings right and down.
        quad.corners[i] = {center.x + o.x * c + o.y * s, center.y - o.x * s + o.y * c};
    }
    quad.color = color;
    return quad;
}

Color4B pixelAtDesign(const Image& frame, Vec2 point) {
    // On a 768 x 1024 frame the point (384, 512) is column 384, row 511, as image rows count from
    // the top. Points must stay below the design's far edges: x = 768 would give a column one past
    // the last.
    const int x =
        static_cast<int>(std::floor(point.x * static_cast<float>(frame.width) / kDesign.width));
    const int yUp =
        static_cast<int>(std::floor(point.y * static_cast<float>(frame.height) / kDesign.height));
    return frame.pixel(x, frame.height - 1 - yUp);
}

Image drawFrame(engine::Renderer& renderer, const std::vector<Quad>& quads, Color4B clear) {
    renderer.beginFrame(kDesign, clear);
    for (const Quad& quad : quads) {
        renderer.drawQuad(quad);
    }
    renderer.endFrame();
    return renderer.readFrame();
}

void HeadlessGl::SetUp() {
    pool = std::make_unique<engine::PicturePool>();
    runningPool = pool.get();
    // The surface has the design's size, so one design unit is one pixel until a test resizes it.
    context = engine::EglHeadlessContext::create(768, 1024);
    // A failure here leaves SetUp before the renderer is made, and the test body is not run.
    ASSERT_NE(context, nullptr);
    renderer = std::make_unique<engine::Gles2Renderer>(*context);
    renderer->usePictures(*pool);
}

void HeadlessGl::TearDown() {
    // The pool itself lives until the fixture is destroyed, so the pointer is dropped first.
    runningPool = nullptr;
}

}  // namespace gltest
