/*
 * Leaves three step screens in the middle of an animation and checks that both the back key and
 * the level home button still reach the main menu. Each parameter pairs a class name with the
 * touches that start that screen's animation. The fixture opens the screen, plays those touches,
 * steps one frame and empties the list of effects, so the tests read only sounds made from then
 * on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/entry_points.h"
#include "screen_support.h"

namespace tinselfit::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

// BusyStep's callback takes this fixture, while the fixture's base names BusyStep, so one of the
// two has to be declared ahead.
class BusyStepLeavingTest;

/// A workshop step with its animation under way.
struct BusyStep {
    std::string className;
    std::function<void(BusyStepLeavingTest&)> startAnimation;

    friend void PrintTo(const BusyStep& step, std::ostream* out) { *out << step.className; }
};

class BusyStepLeavingTest : public ScreenFixture, public ::testing::WithParamInterface<BusyStep> {
  protected:
    void SetUp() override {
        open(GetParam().className, 9);
        GetParam().startAnimation(*this);
        frames(1);
        takeEffects();
    }

  public:
    // For the steps' animations above.
    using ScreenFixture::seconds;
    using ScreenFixture::tap;
    using ScreenFixture::touchBegan;
    using ScreenFixture::touchMoved;
};

TEST_P(BusyStepLeavingTest, TheBackKeyGoesToTheMainMenuAtOnceWithoutASound) {
    backKeyPressed();
    frames(2);
    EXPECT_EQ(runningSceneName(), "HelloWorld");
    EXPECT_THAT(takeEffects(), Not(Contains("button.mp3")));
}

TEST_P(BusyStepLeavingTest, TheLevelHomeButtonGoesToTheMainMenu) {
    tap(90.0f, 850.0f);
    frames(2);
    EXPECT_EQ(runningSceneName(), "HelloWorld");
    // Contains rather than an exact list, so a sound from the running animation may stand beside
    // the button's.
    EXPECT_THAT(takeEffects(), Contains("other button.mp3"));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, BusyStepLeavingTest,
    ::testing::Values(BusyStep{"Tailorview",
                               [](BusyStepLeavingTest& game) { game.tap(111.0f, 112.0f); }},
                      BusyStep{"Sprayview",
                               [](BusyStepLeavingTest& game) {
                                   game.seconds(1.0f);
                                   game.tap(404.0f, 579.0f);
                               }},
                      BusyStep{"Ironview",
                               [](BusyStepLeavingTest& game) {
                                   game.seconds(1.0f);
                                   // No touchEnded follows, so the drag is still open when the
                                   // test leaves the screen.
                                   game.touchBegan(80.0f, 600.0f);
                                   game.touchMoved(381.0f, 595.0f);
                               }}),
    [](const ::testing::TestParamInfo<BusyStep>& step) { return step.param.className; });

}  // namespace
}  // namespace tinselfit::testing
