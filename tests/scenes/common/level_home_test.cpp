#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_support.h"

namespace tinselfit::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

/// A screen with the level home button, and a point where its layer answers a touch (a
/// thumbnail, the bottle, the iron, the chalk box, the scissors; on the dress-up screen, whose
/// buttons are menus of their own, only the touch line).
struct HomeScreen {
    const char* className;
    engine::Vec2 busyPoint;

    friend void PrintTo(const HomeScreen& screen, std::ostream* out) { *out << screen.className; }
};

class LevelHomeTest : public ScreenFixture, public ::testing::WithParamInterface<HomeScreen> {
  protected:
    void SetUp() override {
        launch();
        frames(1);
        openScene(GetParam().className, 3);
        seconds(1.0f);
        takeEffects();
        takeLog();
    }
};

TEST_P(LevelHomeTest, SwitchesTheScreensTouchesOffUntilTheMainMenuReplacesIt) {
    tap(90.0f, 850.0f);
    EXPECT_THAT(takeEffects(), ElementsAre("other button.mp3"));
    // Touches before the main menu comes reach nothing: no touch line, no sound.
    const engine::Vec2 busy = GetParam().busyPoint;
    touchBegan(busy.x, busy.y);
    touchMoved(busy.x + 30.0f, busy.y + 30.0f);
    touchEnded(busy.x + 30.0f, busy.y + 30.0f);
    EXPECT_THAT(takeEffects(), IsEmpty());
    EXPECT_THAT(takeLog(), Not(Contains(StartsWith("I/tinselfit: --->"))));
    frames(1);
    EXPECT_EQ(runningSceneName(), "HelloWorld");
}

INSTANTIATE_TEST_SUITE_P(EveryScreenWithIt, LevelHomeTest,
                         ::testing::Values(HomeScreen{"Tailorview", {111.0f, 112.0f}},
                                           HomeScreen{"Sprayview", {404.0f, 579.0f}},
                                           HomeScreen{"Ironview", {80.0f, 600.0f}},
                                           HomeScreen{"Chockdesignview", {406.0f, 152.0f}},
                                           HomeScreen{"Cutclothview", {284.0f, 200.0f}},
                                           HomeScreen{"textureview", {121.0f, 112.0f}},
                                           HomeScreen{"Dreesupview", {400.0f, 500.0f}}),
                         [](const auto& screen) { return std::string(screen.param.className); });

}  // namespace
}  // namespace tinselfit::testing
