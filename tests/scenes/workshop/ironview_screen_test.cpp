/*
 * Checks the iron's slide into the ironing scene against a clock, and the order in which the
 * scene's pictures are drawn, along with the step arrow's scale. Both tests start from a freshly
 * opened scene with cloth 12.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "seen_support.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;

class IronTimeline : public WatchedScreenFixture {
  protected:
    void SetUp() override { open("Ironview", 12); }
};

TEST_F(IronTimeline, SlidesInFromTheLeftInOneSecond) {
    FrameClock clock;
    // Half-way the iron is at {-410, 552.5}, which at a steady speed puts its start at {-900,
    // 505}. The row at 2 s shows that it stays at rest.
    expectRoute(clock,
                {{0.5f, {-410.0f, 552.5f}}, {1.0f, {80.0f, 600.0f}}, {2.0f, {80.0f, 600.0f}}},
                [this] { return onlyOne({"cloth-iorn.png"}); });
}

TEST_F(IronTimeline, TheIronPassesOverThePatchesAndThePressedCloth) {
    EXPECT_THAT(
        drawingOrder(renderer, {"tailorbackground.png", "game-wood.png", "decorationdori.png",
                                "IORN-pepar.png", "next-button.png", "spray-wetar.png",
                                "presspepar.png", "cloth-iorn.png", "setting_home.png"}),
        ElementsAre("tailorbackground.png", "game-wood.png", "decorationdori.png", "IORN-pepar.png",
                    "next-button.png", "spray-wetar.png", "presspepar.png", "cloth-iorn.png",
                    "setting_home.png"));
    const Seen arrow = onlyOne({"next-button.png"});
    EXPECT_NEAR(arrow.scaleX, 1.0f, 1e-3f);
    EXPECT_NEAR(arrow.scaleY, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace tinselfit::testing
