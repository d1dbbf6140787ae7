/*
 * Follows the cloth selection scene frame by frame and compares what is drawn with hand-worked
 * positions, angles, scales and pictures at given moments. A test taps, runs frames by seconds or
 * through a frame clock, then looks up quads by picture name. Time carries on through a test, so
 * the sampled moments must rise and everything run before the clock was made has to be allowed
 * for. The landing's star burst is also looked up in the scene tree, for its position and z-order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/particle_system.h"
#include "seen_support.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;

class ClothSelectionTimeline : public WatchedScreenFixture {
  protected:
    void SetUp() override { open("Tailorview"); }
};

// The flight is a straight line at constant speed from the slot at (481, 112) to the table at
// (381, 595). A quarter of the way is 481 - 25 = 456 and 112 + 120.75 = 232.75, the first point of
// the route.
TEST_F(ClothSelectionTimeline, TheTappedClothFliesToTheTableInOneSecond) {
    // Cloth 3 in slot 2.
    tapAt({481.0f, 112.0f});
    FrameClock clock;
    const auto flyingCloth = [this] {
        // The table cloth is hidden until the landing: the one quad of the cloth is the flight.
        return onlyOne({"IORN-pepar.png"});
    };
    expectRoute(clock,
                {{0.25f, {456.0f, 232.75f}}, {0.5f, {431.0f, 353.5f}}, {0.75f, {406.0f, 474.25f}}},
                flyingCloth);
    frames(clock.framesUntil(1.0f));
    const Seen landed = onlyOne({"IORN-pepar.png"});
    EXPECT_TRUE(near(landed.centre, {381.0f, 595.0f}));
    // The effects are taken once, at the end, so this also checks their order: the tap's sound,
    // then the landing's.
    EXPECT_THAT(takeEffects(), ElementsAre("button.mp3", "dress apply sound.mp3"));
}

/// The particles drawn in the last frame: every effect of the game draws a "dot.png".
std::size_t particleQuads(const engine::RecordingRenderer& renderer) {
    // A quad carries a picture handle, not a name, so the name is looked up in the engine's
    // picture store. Matching the end of the name accepts the picture whatever folder stands
    // before it.
    std::size_t count = 0;
    for (const engine::Quad& quad : renderer.lastQuads()) {
        count +=
            engine::Engine::current().pictures().name(quad.picture).ends_with("dot.png") ? 1 : 0;
    }
    return count;
}

TEST_F(ClothSelectionTimeline, TheLandingsStarsBurstAtTheTableForThreeTenthsOfASecondAndEnd) {
    tapAt({111.0f, 112.0f});
    // The tap has already run one frame of the flight, so 59 more end exactly on the landing
    // frame, the burst's first.
    seconds(1.0f - 1.0f / 60.0f);
    std::vector<const engine::ParticleSystem*> stars;
    // The burst is found by type among the children of the scene's first child. The pointers
    // collected are borrowed from the tree, so they are used before more frames run.
    for (const auto& child : runningScene().children().front()->children()) {
        if (const auto* system = dynamic_cast<const engine::ParticleSystem*>(child.get())) {
            stars.push_back(system);
        }
    }
    // Fatal on purpose: front() below would be undefined on an empty vector.
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_TRUE(near(stars.front()->position(), {383.0f, 604.0f}));
    EXPECT_EQ(stars.front()->zOrder(), 5);
    // It emits for 0.3 s (the landing frame being the first): more stars each frame until then,
    // none after, and its stars live 1.2 s at most.
    FrameClock clock;
    // The four samples bracket the burst. At 0.25 s it still emits and at 0.32 s it has stopped.
    // At 0.55 s the count is unchanged, so none was born or died. By 1.6 s the last star, born
    // near 0.3 s and living 1.2 s at most, has gone.
    frames(clock.framesUntil(0.25f));
    const std::size_t early = particleQuads(renderer);
    frames(clock.framesUntil(0.32f));
    const std::size_t atTheEnd = particleQuads(renderer);
    EXPECT_GT(atTheEnd, early);
    frames(clock.framesUntil(0.55f));
    EXPECT_EQ(particleQuads(renderer), atTheEnd);
    frames(clock.framesUntil(1.6f));
    EXPECT_EQ(particleQuads(renderer), 0u);
}

// The cycle is three seconds long and the samples fall mid-second, away from the changes. 3.5 s is
// 0.5 s into the second round, hence the first picture; 5.5 s is 2.5 s into it, hence the third.
TEST_F(ClothSelectionTimeline, ThePanelLightShowsItsThreePicturesASecondEachForEver) {
    FrameClock clock;
    for (const auto& [seconds, picture] :
         std::vector<std::pair<float, const char*>>{{0.5f, "panellight1.png"},
                                                    {1.5f, "panellight2.png"},
                                                    {2.5f, "panellight3.png"},
                                                    {3.5f, "panellight1.png"},
                                                    {5.5f, "panellight3.png"}}) {
        frames(clock.framesUntil(seconds));
        // Asking for the three names together also proves that two pictures of the light are not
        // drawn at once.
        const Seen light = onlyOne({"panellight1.png", "panellight2.png", "panellight3.png"});
        EXPECT_EQ(light.picture, picture) << seconds << " s";
        EXPECT_TRUE(near(light.centre, {366.0f, 199.0f}));
    }
}

TEST_F(ClothSelectionTimeline, TheStepArrowWobblesBetweenMinusAndPlusFiveDegrees) {
    tapAt({111.0f, 112.0f});
    seconds(1.0f);
    // The wobble runs from set-up, not from the landing, so the clock starts at 62 frames instead
    // of its default; sixty of them are the second just run. The angles then match a swing that
    // began when the scene opened.
    FrameClock clock(62);
    for (const auto& [seconds, degrees] : std::vector<std::pair<float, float>>{{1.5f, 0.0f},
                                                                               {2.0f, 5.0f},
                                                                               {2.5f, 0.0f},
                                                                               {3.0f, -5.0f},
                                                                               {4.0f, 5.0f},
                                                                               {5.0f, -5.0f},
                                                                               {6.0f, 5.0f}}) {
        frames(clock.framesUntil(seconds));
        EXPECT_NEAR(onlyOne({"next-button.png"}).degrees, degrees, 0.05f) << seconds << " s";
    }
}

TEST_F(ClothSelectionTimeline, TheFlyingClothPassesOverTheThumbnailsAndUnderThePageButtons) {
    tapAt({111.0f, 112.0f});
    // Past the landing's stars, with the panel light on its first picture again.
    seconds(2.5f);
    // This second tap puts another cloth in the air while the first lies on the table. Half a
    // second later the scene is just over 3 s old, so the panel light is back at the start of its
    // cycle.
    tapAt({301.0f, 112.0f});
    seconds(0.5f);
    // The same cloth picture appears twice in the result, once for each layer it is drawn in, and
    // only its place in the list tells the two apart.
    EXPECT_THAT(
        drawingOrder(renderer, {"tailorbackground.png", "game-wood.png", "tailorpanel.png",
                                "IORN-pepar.png", "panelcolourcloth.png", "next-button.png",
                                "decorationdori.png", "panellight1.png", "tailornext-button.png",
                                "tailorprev-button.png", "setting_home.png"}),
        ElementsAre("tailorbackground.png", "game-wood.png", "tailorpanel.png",
                    // The table cloth, under the thumbnails.
                    "IORN-pepar.png", "panelcolourcloth.png", "next-button.png",
                    "decorationdori.png", "panellight1.png",
                    // The flying cloth.
                    "IORN-pepar.png", "tailornext-button.png", "tailorprev-button.png",
                    "setting_home.png"));
}

// A cloth has to land first, because the step arrow is not drawn before that. The home button is
// held to the same flattening.
TEST_F(ClothSelectionTimeline, TheStepArrowAndPageForwardButtonAreFlattenedToFourFifths) {
    tapAt({111.0f, 112.0f});
    seconds(1.0f);
    for (const ControlScale& control :
         std::vector<ControlScale>{{"next-button.png", {541.0f, 348.0f}, 1.0f, 0.8f},
                                   {"tailornext-button.png", {727.0f, 256.0f}, 1.0f, 0.8f},
                                   {"setting_home.png", {90.0f, 850.0f}, 1.0f, 0.8f}}) {
        const Seen seen = onlyOne({control.picture});
        EXPECT_TRUE(near(seen.centre, control.at)) << control.picture;
        EXPECT_NEAR(seen.scaleX, control.scaleX, 1e-3f) << control.picture;
        EXPECT_NEAR(seen.scaleY, control.scaleY, 1e-3f) << control.picture;
    }
}

// The pulse starts from the flattened scale (1.0, 0.8) and reaches 0.9 on both axes at 0.1 s.
// Halfway there, x is 0.95 and y is 0.85. It then grows to 1.0 on both axes by 0.2 s, so the
// button does not return to 0.8 in height, as the sample at 1 s confirms.
TEST_F(ClothSelectionTimeline, ThePageButtonsPulseDipsToNineTenthsAndLeavesItUniform) {
    tapAt({727.0f, 256.0f});
    FrameClock clock;
    struct Scales {
        float seconds;
        float x;
        float y;
    };
    for (const Scales& expected : std::vector<Scales>{{0.05f, 0.95f, 0.85f},
                                                      {0.1f, 0.9f, 0.9f},
                                                      {0.15f, 0.95f, 0.95f},
                                                      {0.2f, 1.0f, 1.0f},
                                                      {1.0f, 1.0f, 1.0f}}) {
        frames(clock.framesUntil(expected.seconds));
        const Seen button = onlyOne({"tailornext-button.png"});
        EXPECT_NEAR(button.scaleX, expected.x, 1e-3f) << expected.seconds << " s";
        EXPECT_NEAR(button.scaleY, expected.y, 1e-3f) << expected.seconds << " s";
    }
}

}  // namespace
}  // namespace tinselfit::testing
