#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/egl_headless_context.h"
#include "engine/gles2_renderer.h"
#include "engine/renderer.h"
#include "engine/texture.h"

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

/// A picture of one colour.
engine::TexturePtr solidTexture(engine::Color4B color, int width = 16, int height = 16);
/// A picture whose four quarters have the given colours.
engine::TexturePtr quartersTexture(int width, int height, engine::Color4B topLeft,
                                   engine::Color4B topRight, engine::Color4B bottomLeft,
                                   engine::Color4B bottomRight);

/// A quad covering `rect` with the whole picture.
engine::Quad rectQuad(const engine::TexturePtr& texture, engine::Rect rect,
                      engine::Color4B color = kWhite,
                      engine::BlendMode blend = engine::BlendMode::normal());
/// A quad of `size` centred on `center`, turned `degrees` clockwise.
engine::Quad turnedQuad(const engine::TexturePtr& texture, engine::Vec2 center, engine::Size size,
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

/// A headless 768 x 1024 context and a renderer on it; the renderer goes first.
class HeadlessGl : public ::testing::Test {
  protected:
    void SetUp() override;

    std::unique_ptr<engine::EglHeadlessContext> context;
    std::unique_ptr<engine::Gles2Renderer> renderer;
};

}  // namespace gltest
