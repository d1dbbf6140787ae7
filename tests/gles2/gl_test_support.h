#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/egl_headless_context.h"
#include "engine/gles2_renderer.h"
#include "engine/picture_pool.h"
#include "engine/renderer.h"

namespace engine {

void PrintTo(Color4B c, std::ostream* os);

}  // namespace engine

namespace gltest {

constexpr engine::Size kDesign{768.0f, 1024.0f};
constexpr engine::Color4B kTransparent{0, 0, 0, 0};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr engine::Color4B kBlue{0, 0, 255, 255};
constexpr engine::Color4B kYellow{255, 255, 0, 255};

/// The pool that the running test's renderer shows pictures of.
engine::PicturePool& testPictures();

/// A picture of one colour, made in memory in the test's pool.
engine::HeldPicture solidTexture(engine::Color4B color, int width = 16, int height = 16);
/// A picture whose four quarters have the given colours.
engine::HeldPicture quartersTexture(int width, int height, engine::Color4B topLeft,
                                    engine::Color4B topRight, engine::Color4B bottomLeft,
                                    engine::Color4B bottomRight);

/// A quad covering `rect` with the whole picture.
engine::Quad rectQuad(const engine::HeldPicture& picture, engine::Rect rect,
                      engine::Color4B color = kWhite,
                      engine::BlendMode blend = engine::BlendMode::normal());
/// A quad of `size` centred on `center`, turned `degrees` clockwise.
engine::Quad turnedQuad(const engine::HeldPicture& picture, engine::Vec2 center, engine::Size size,
                        float degrees, engine::Color4B color = kWhite);

/// The frame's pixel under a design point (origin bottom-left) when the design area is
/// stretched over the whole frame.
engine::Color4B pixelAtDesign(const engine::Image& frame, engine::Vec2 point);

/// Draws one frame of `quads` cleared to `clear` and reads it back.
engine::Image drawFrame(engine::Renderer& renderer, const std::vector<engine::Quad>& quads,
                        engine::Color4B clear = kBlack);

/// Each channel within `tolerance` of `expected`.
MATCHER_P2(ColorNear, expected, tolerance, "") {
    const auto near = [&](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) &&
           near(arg.a, expected.a);
}

/// Names a parameterised case after its `name` field.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param) const {
        return param.param.name;
    }
};

/// A headless 768 x 1024 context and a renderer on it, showing the pictures of the test's own
/// pool; the renderer goes first, the pool last.
class HeadlessGl : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<engine::PicturePool> pool;
    std::unique_ptr<engine::EglHeadlessContext> context;
    std::unique_ptr<engine::Gles2Renderer> renderer;
};

}  // namespace gltest
