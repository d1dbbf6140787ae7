/*
 * Follows the spray bottle against a clock: its slide into the scene, the pictures it shows while
 * spraying, and its moves between sprays. Taps alternate between a spray of 0.8 s and a move of 2
 * s, so the move tests first play the taps that lead up to theirs and then start a clock at the
 * last tap. The last test checks that the wet patches are drawn over the bottle and the cloth.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particle_system.h"
#include "seen_support.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kBottleFrames[] = {"sprayanimation1.png", "sprayanimation2.png",
                                         "sprayanimation3.png"};

class SprayBottleTimeline : public WatchedScreenFixture {
  protected:
    void SetUp() override { open("Sprayview", 5); }
    // Looks for all three pictures, because which one the bottle shows changes during a spray.
    Seen bottle() const { return onlyOne({kBottleFrames[0], kBottleFrames[1], kBottleFrames[2]}); }
};

TEST_F(SprayBottleTimeline, SlidesInFromTheRightInOneSecond) {
    FrameClock clock;
    // From the half-way point {652, 542} to the rest point {404, 579} is as far as from the start,
    // which puts the start at {900, 505}. The last row shows that the bottle stays.
    expectRoute(clock,
                {{0.5f, {652.0f, 542.0f}}, {1.0f, {404.0f, 579.0f}}, {1.5f, {404.0f, 579.0f}}},
                [this] { return bottle(); });
}

TEST_F(SprayBottleTimeline, EachSprayShowsItsFramesForAFifthOfASecondAndThenThePatch) {
    seconds(1.0f);
    tapAt({404.0f, 579.0f});
    FrameClock clock;
    struct Picture {
        float seconds;
        const char* frame;
        std::size_t patches;
    };
    // Pictures change every 0.2 s, and the samples fall in the middle of those spans, away from
    // the changes. The first picture comes back from 0.6 to 0.8 s, and the patch shows only after
    // that.
    for (const Picture& expected : std::vector<Picture>{{0.1f, kBottleFrames[0], 0},
                                                        {0.3f, kBottleFrames[1], 0},
                                                        {0.5f, kBottleFrames[2], 0},
                                                        {0.7f, kBottleFrames[0], 0},
                                                        {0.85f, kBottleFrames[0], 1}}) {
        frames(clock.framesUntil(expected.seconds));
        EXPECT_EQ(bottle().picture, expected.frame) << expected.seconds << " s";
        EXPECT_EQ(seenOf(renderer, {"spray-wetar.png"}).size(), expected.patches)
            << expected.seconds << " s";
        EXPECT_TRUE(near(bottle().centre, {404.0f, 579.0f}));
    }
}

struct BottleMove {
    const char* name;
    /// Sprays and moves played before the tap.
    int tapsBefore;
    // Times count from the last tap, after the taps before it have been played out.
    std::vector<At> route;

    friend void PrintTo(const BottleMove& move, std::ostream* out) { *out << move.name; }
};

class SprayBottleMove : public SprayBottleTimeline,
                        public ::testing::WithParamInterface<BottleMove> {};

TEST_P(SprayBottleMove, TakesItsTwoOneSecondLegsThroughItsRoutePoint) {
    seconds(1.0f);
    // How long the first four taps keep the bottle busy: spray, move, spray, move. There is no
    // fifth entry, so tapsBefore can be at most 4.
    const std::vector<float> busy{0.8f, 2.0f, 0.8f, 2.0f};
    for (int tap = 0; tap < GetParam().tapsBefore; ++tap) {
        tapAt(bottle().centre);
        // The extra 0.05 s makes sure the bottle is free again, as a tap on a busy bottle is
        // ignored.
        seconds(busy[static_cast<std::size_t>(tap)] + 0.05f);
    }
    tapAt(bottle().centre);
    FrameClock clock;
    expectRoute(clock, GetParam().route, [this] { return bottle(); });
}

// The second tap goes from {404, 579} through {437, 849} to {594, 551}, so 0.5 s gives {420.5,
// 714}. The fifth is no move of two legs: after its spray the bottle covers 200 in x by 1.05 s,
// half of the way to x 900.
INSTANTIATE_TEST_SUITE_P(
    Moves, SprayBottleMove,
    ::testing::Values(BottleMove{"SecondTap",
                                 1,
                                 {{0.5f, {420.5f, 714.0f}},
                                  {1.0f, {437.0f, 849.0f}},
                                  {1.5f, {515.5f, 700.0f}},
                                  {2.0f, {594.0f, 551.0f}},
                                  {2.5f, {594.0f, 551.0f}}}},
                      BottleMove{"FourthTap",
                                 3,
                                 {{0.5f, {502.5f, 371.0f}},
                                  {1.0f, {411.0f, 191.0f}},
                                  {1.5f, {455.5f, 303.5f}},
                                  {2.0f, {500.0f, 416.0f}},
                                  {2.5f, {500.0f, 416.0f}}}},
                      // The third spray (0.8 s), then half a second to the right edge.
                      BottleMove{"FifthTap",
                                 4,
                                 {{0.8f, {500.0f, 416.0f}},
                                  {1.05f, {700.0f, 303.5f}},
                                  {1.2f, {820.0f, 236.0f}}}}),
    [](const ::testing::TestParamInfo<BottleMove>& move) { return move.param.name; });

TEST_F(SprayBottleTimeline, TheWetPatchesLieOverTheBottleAndTheCloth) {
    seconds(1.0f);
    tapAt({404.0f, 579.0f});
    // The spray needs 0.8 s before its patch exists, and by then the bottle shows its first
    // picture again.
    seconds(1.0f);
    EXPECT_THAT(
        drawingOrder(renderer, {"tailorbackground.png", "game-wood.png", "decorationdori.png",
                                "IORN-pepar.png", "sprayanimation1.png", "spray-wetar.png",
                                "setting_home.png"}),
        ElementsAre("tailorbackground.png", "game-wood.png", "decorationdori.png", "IORN-pepar.png",
                    "sprayanimation1.png", "spray-wetar.png", "setting_home.png"));
}

}  // namespace
}  // namespace tinselfit::testing
