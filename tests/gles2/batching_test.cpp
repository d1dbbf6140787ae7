/*
 * Draws quads in a headless GL context and checks how the renderer groups them into draw calls.
 * Neighbouring quads with the same picture and blend share a call, quads outside the frame are
 * dropped, and runs too long for the index range are split. The tests read `lastDrawCalls` after a
 * frame or target pass, and some also read pixels to show that the grouping lost nothing.
 */
#include <string>
#include <vector>

#include "gl_test_support.h"

namespace gltest {
namespace {

using engine::BlendMode;
using engine::DrawCall;
using engine::HeldPicture;
using engine::Image;
using engine::Quad;
using engine::Rect;

// A draw call reduced to what the cases compare. `picture` is an index into the test's own three
// textures, so the case table can be written before any texture exists.
struct CallShape {
    int picture;
    BlendMode blend;
    int quads;

    // Lets `EXPECT_EQ` compare whole vectors of calls.
    friend bool operator==(const CallShape&, const CallShape&) = default;
};

struct BatchCase {
    std::string name;
    /// The quads in drawing order: which of three pictures, and which blend.
    std::vector<std::pair<int, BlendMode>> quads;
    std::vector<CallShape> expected;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside `BatchCase`.
// Failures then show the case's name.
void PrintTo(const BatchCase& c, std::ostream* os) {
    *os << c.name;
}

class Batching : public HeadlessGl, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(Batching, ConsecutiveQuadsOfOnePictureAndBlendShareADrawCall) {
    // All three textures are held for the whole test, so their pictures can still be matched with
    // the draw calls after the frame.
    const HeldPicture shown[3] = {solidTexture(kRed), solidTexture(kGreen), solidTexture(kBlue)};
    std::vector<Quad> quads;
    for (const auto& [picture, blend] : GetParam().quads) {
        quads.push_back(rectQuad(shown[picture], {{10, 10}, {50, 50}}, kWhite, blend));
    }
    drawFrame(*renderer, quads);

    std::vector<CallShape> runs;
    for (const DrawCall& call : renderer->lastDrawCalls()) {
        int picture = 0;
        // Turns the call's picture back into its index. Each quad was made from one of these
        // three, so the search finds a match.
        while (shown[picture].picture() != call.picture) {
            ++picture;
        }
        runs.push_back({picture, call.blend, call.quadCount});
    }
    EXPECT_EQ(runs, GetParam().expected);
}

constexpr BlendMode kNormal = BlendMode::normal();
constexpr BlendMode kAdd = BlendMode::additive();

// Only neighbours are joined. In "PictureChanges" the order 0, 0, 1, 1, 0 gives calls of 2, 2 and
// 1 quads: the last quad is not added to the first call, since that would draw it beneath picture
// 1.
INSTANTIATE_TEST_SUITE_P(
    Orders, Batching,
    ::testing::Values(
        BatchCase{"Empty", {}, {}},
        BatchCase{"OnePicture", {{0, kNormal}, {0, kNormal}, {0, kNormal}}, {{0, kNormal, 3}}},
        BatchCase{"PictureChanges",
                  {{0, kNormal}, {0, kNormal}, {1, kNormal}, {1, kNormal}, {0, kNormal}},
                  {{0, kNormal, 2}, {1, kNormal, 2}, {0, kNormal, 1}}},
        BatchCase{"BlendChanges",
                  {{0, kNormal}, {0, kAdd}, {0, kAdd}, {0, kNormal}},
                  {{0, kNormal, 1}, {0, kAdd, 2}, {0, kNormal, 1}}},
        BatchCase{"BackdropSpritesParticles",
                  {{0, kNormal}, {1, kNormal}, {1, kNormal}, {1, kNormal}, {2, kAdd}, {2, kAdd}},
                  {{0, kNormal, 1}, {1, kNormal, 3}, {2, kAdd, 2}}}),
    CaseName{});

TEST_F(HeadlessGl, HundredSpritesOfOneAtlasAreOneDrawCall) {
    const HeldPicture atlas = quartersTexture(64, 64, kRed, kGreen, kBlue, kYellow);
    std::vector<Quad> quads;
    for (int i = 0; i < 100; ++i) {
        // Ten columns and ten rows; the last quad starts at (630, 810) and ends at (690, 890).
        Quad quad = rectQuad(
            atlas, {{static_cast<float>(i % 10) * 70.0f, static_cast<float>(i / 10) * 90.0f},
                    {60.0f, 80.0f}});
        // Neighbours show different quarters of the atlas: i = 3 gives 0.5 x 1 and 0.5 x 1, so the
        // quarter from (0.5, 0.5). Differing texture coordinates must not split the call.
        quad.uv = {{0.5f * static_cast<float>(i % 2), 0.5f * static_cast<float>(i / 2 % 2)},
                   {0.5f, 0.5f}};
        quads.push_back(quad);
    }
    drawFrame(*renderer, quads);
    ASSERT_EQ(renderer->lastDrawCalls().size(), 1u);
    EXPECT_EQ(renderer->lastDrawCalls()[0].quadCount, 100);
}

// Scenes park sprites far off screen: a quad wholly outside the frame shows nothing and does not
// part the draw calls of the quads around it, while one reaching into the frame is drawn.
TEST_F(HeadlessGl, QuadsWhollyOutsideTheFrameAreLeftOut) {
    const HeldPicture red = solidTexture(kRed);
    const HeldPicture green = solidTexture(kGreen);
    // The first two green quads lie wholly outside: one ends at x = -100, the other starts at y =
    // 1100. The two reds around them therefore join into one call of 2. The last green spans x -50
    // to 50 and is kept.
    const Image frame = drawFrame(
        *renderer, {rectQuad(red, {{10, 10}, {50, 50}}), rectQuad(green, {{-200, 10}, {100, 50}}),
                    rectQuad(green, {{10, 1100}, {50, 50}}), rectQuad(red, {{70, 10}, {50, 50}}),
                    rectQuad(green, {{-50, 500}, {100, 50}})});

    std::vector<CallShape> calls;
    for (const DrawCall& call : renderer->lastDrawCalls()) {
        calls.push_back({call.picture == red.picture() ? 0 : 1, call.blend, call.quadCount});
    }
    EXPECT_EQ(calls,
              (std::vector<CallShape>{{0, BlendMode::normal(), 2}, {1, BlendMode::normal(), 1}}));
    // This point is in the visible half of the quad that crosses the left edge.
    EXPECT_THAT(pixelAtDesign(frame, {20, 520}), ColorNear(kGreen, 0));
}

TEST_F(HeadlessGl, MoreQuadsThanOneIndexRangeHoldsAreAllDrawn) {
    // 16-bit indices reach 16384 quads; the rest go out in a second call.
    const HeldPicture red = solidTexture(kRed);
    const HeldPicture green = solidTexture(kGreen);
    std::vector<Quad> quads(20000, rectQuad(red, {{0, 0}, {10, 10}}));
    // The last red quad is put in a place of its own, so its pixel can be red only if the second
    // call draws the right vertices.
    quads.back() = rectQuad(red, {{700, 900}, {20, 20}});
    quads.push_back(rectQuad(green, {{0, 900}, {20, 20}}));
    const Image frame = drawFrame(*renderer, quads);

    std::vector<int> counts;
    for (const DrawCall& call : renderer->lastDrawCalls()) {
        counts.push_back(call.quadCount);
    }
    // Four vertices a quad make 65536 / 4 = 16384 quads in the first call, and 20000 - 16384 =
    // 3616 remain. The green quad needs its own call because its picture differs.
    EXPECT_EQ(counts, (std::vector<int>{16384, 3616, 1}));
    EXPECT_THAT(pixelAtDesign(frame, {710, 910}), ColorNear(kRed, 0));
    EXPECT_THAT(pixelAtDesign(frame, {10, 910}), ColorNear(kGreen, 0));
}

TEST_F(HeadlessGl, DrawCallsOfATargetPassAreTheLastOnes) {
    const HeldPicture red = solidTexture(kRed);
    const HeldPicture green = solidTexture(kGreen);
    drawFrame(*renderer, {rectQuad(red, {{0, 0}, {10, 10}}), rectQuad(green, {{0, 0}, {10, 10}})});
    ASSERT_EQ(renderer->lastDrawCalls().size(), 2u);

    auto target = renderer->createTarget(32, 32);
    renderer->beginTarget(*target, kTransparent);
    renderer->drawQuad(rectQuad(green, {{0, 0}, {32, 32}}));
    renderer->endTarget();
    // The frame left two calls, so a count of one shows that the target pass replaced the list and
    // did not add to it.
    ASSERT_EQ(renderer->lastDrawCalls().size(), 1u);
    EXPECT_EQ(renderer->lastDrawCalls()[0].picture, green.picture());
}

}  // namespace
}  // namespace gltest
