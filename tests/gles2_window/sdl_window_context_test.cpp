/*
 * Draws one tinted square through the GLES2 renderer into a hidden SDL window, and compares the
 * frame read back before and after the window's context is made anew. One helper makes a small
 * one-colour picture, another lays it over a rectangle, and a third draws the whole frame, so both
 * times run the same drawing. After recreate() the renderer rebuilds its device state before it
 * draws again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/gles2_renderer.h"
#include "engine/picture_pool.h"
#include "engine/sdl_window_context.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::Quad;
using engine::SdlWindowContext;

constexpr engine::Size kDesign{768.0f, 1024.0f};

engine::HeldPicture solid(engine::PicturePool& pool, Color4B color) {
    Image pixels(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            pixels.setPixel(x, y, color);
        }
    }
    return pool.adopt("solid", std::move(pixels));
}

Quad quadOver(engine::Picture picture, engine::Rect rect, Color4B color) {
    Quad quad;
    quad.picture = picture;
    quad.corners[0] = {rect.minX(), rect.minY()};
    quad.corners[1] = {rect.maxX(), rect.minY()};
    quad.corners[2] = {rect.maxX(), rect.maxY()};
    quad.corners[3] = {rect.minX(), rect.maxY()};
    quad.color = color;
    return quad;
}

Image drawTintedSquare(engine::Renderer& renderer, engine::Picture white) {
    renderer.beginFrame(kDesign, {0, 0, 64, 255});
    // The square spans 384 of 768 by 512 of 1024 design units, a quarter of the frame. The picture
    // is white, so the tint comes out unchanged.
    renderer.drawQuad(quadOver(white, {{0, 0}, {384, 512}}, {255, 128, 0, 255}));
    renderer.endFrame();
    return renderer.readFrame();
}

TEST(SdlWindowContext, WindowShowsFramesAtItsDrawableSizeAndSurvivesANewContext) {
    SdlWindowContext::Options options;
    options.hidden = true;
    auto window = SdlWindowContext::create(options);
    ASSERT_NE(window, nullptr);
    const engine::SurfaceSize size = window->surfaceSize();
    EXPECT_GE(size.width, 768);
    EXPECT_GE(size.height, 1024);

    engine::PicturePool pool;
    const engine::HeldPicture white = solid(pool, {255, 255, 255, 255});
    engine::Gles2Renderer renderer(*window);
    renderer.usePictures(pool);
    const Image before = drawTintedSquare(renderer, white.picture());
    window->present();
    ASSERT_EQ(before.width, size.width);
    ASSERT_EQ(before.height, size.height);
    // The design's origin lands in the image's last row; the opposite corner lies outside the
    // square and keeps the clear colour.
    EXPECT_EQ(before.pixel(0, size.height - 1), (Color4B{255, 128, 0, 255}));
    EXPECT_EQ(before.pixel(size.width - 1, 0), (Color4B{0, 0, 64, 255}));

    ASSERT_TRUE(window->recreate());
    renderer.rebuildDeviceState();
    EXPECT_EQ(drawTintedSquare(renderer, white.picture()).rgba, before.rgba);
    window->present();
}

}  // namespace
