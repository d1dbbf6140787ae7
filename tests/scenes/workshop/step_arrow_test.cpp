/*
 * Checks the step arrow's wobble in four workshop scenes with one parameterized test. Each case
 * opens its scene by class name, a frame clock moves the game on to a list of moments, and the
 * arrow's rotation and scale are read from what was drawn. The moments must rise from row to row,
 * because scene and clock carry on from the row before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "seen_support.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;

/// A step whose step arrow wobbles from set-up, parked or shown, and how it is scaled.
struct WobblingArrow {
    const char* className;
    float scaleY;

    friend void PrintTo(const WobblingArrow& arrow, std::ostream* out) { *out << arrow.className; }
};

class StepArrowWobbleTest : public WatchedScreenFixture,
                            public ::testing::WithParamInterface<WobblingArrow> {
  protected:
    void SetUp() override { open(GetParam().className, 4); }
};

// The swing is linear. The first second goes from rest at 0 to -5, so 0.5 s gives -2.5. Later legs
// cover ten degrees in a second, so 1.5 s, halfway from -5 to +5, gives 0.
TEST_P(StepArrowWobbleTest, TurnsToMinusFiveThenPlusFiveDegreesASecondEachForEver) {
    FrameClock clock;
    for (const auto& [seconds, degrees] : std::vector<std::pair<float, float>>{{0.5f, -2.5f},
                                                                               {1.0f, -5.0f},
                                                                               {1.5f, 0.0f},
                                                                               {2.0f, 5.0f},
                                                                               {2.5f, 0.0f},
                                                                               {3.0f, -5.0f},
                                                                               {4.0f, 5.0f}}) {
        frames(clock.framesUntil(seconds));
        const Seen arrow = onlyOne("next-button.png");
        EXPECT_NEAR(arrow.degrees, degrees, 0.05f) << seconds << " s";
        EXPECT_NEAR(arrow.scaleX, 1.0f, 1e-3f);
        EXPECT_NEAR(arrow.scaleY, GetParam().scaleY, 1e-3f);
    }
}

// GoogleTest needs these generated names to be unique and alphanumeric, which the class names are.
INSTANTIATE_TEST_SUITE_P(LaterSteps, StepArrowWobbleTest,
                         ::testing::Values(WobblingArrow{"Ironview", 1.0f},
                                           WobblingArrow{"Chockdesignview", 1.0f},
                                           WobblingArrow{"Cutclothview", 1.0f},
                                           WobblingArrow{"textureview", 0.8f}),
                         [](const auto& arrow) { return std::string(arrow.param.className); });

}  // namespace
}  // namespace tinselfit::testing
