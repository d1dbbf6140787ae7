/*
 * Checks the splash screen's drawing, its host calls and its answer to touches and the back key.
 * The tests run one frame first, so that the screen is up and drawn before they look at it or
 * touch it. Those concerned only with the effect of an input then clear the records, which drops
 * what the start of the game left there. The parameterised touch test carries the main rule: the
 * main menu opens only when a touch ends on the play button, wherever it began or passed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/renderer.h"
#include "front/front_support.h"

namespace tinselfit::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Used both as the expected place of the play button and as the point to touch, so if the button
// moves, the touch tests need the new point too.
constexpr engine::Vec2 kPlayButton{398.0f, 177.0f};
constexpr engine::Vec2 kAwayFromPlayButton{600.0f, 800.0f};

class SplashScreen : public FrontScreenTest {};

TEST_F(SplashScreen, ShowsTheSplashPictureOverTheWholeWindowWithThePlayButtonOnTop) {
    frames(1);
    ASSERT_EQ(sceneName(), "SplashActivity");
    const engine::Sprite* splash = sprite("splash_pomvale_portarit.png");
    const engine::Sprite* play = sprite("play_portrait.png");
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(play, nullptr);
    // The box has to start at the origin and fill the 768 by 1024 design area, so a picture of
    // another size or a shifted one fails.
    EXPECT_EQ(splash->boundingBox(), (engine::Rect{{0.0f, 0.0f}, {768.0f, 1024.0f}}));
    EXPECT_EQ(drawnAt(*play), kPlayButton);

    std::vector<std::string> drawn;
    for (const engine::Quad& quad : renderer.lastQuads()) {
        drawn.push_back(engine::Engine::current().pictures().name(quad.picture));
    }
    // The list is exact and in drawing order: the button comes second and so lies on top, and
    // nothing else is drawn.
    EXPECT_THAT(drawn, ElementsAre("splash_pomvale_portarit.png", "play_portrait.png"));
}

TEST_F(SplashScreen, HidesTheHostsMoreGamesButtonAndSendsNoAnalyticsScreen) {
    frames(1);
    EXPECT_THAT(hostCalls(), Contains("Tinselfit.hideMore()"));
    EXPECT_THAT(hostCalls(), Not(Contains(StartsWith("AnalyticsBridge.sendScreen"))));
    EXPECT_THAT(hostCalls(), Not(Contains(StartsWith("Tinselfit.mainScreen"))));
}

/// The splash screen with none of its pictures there: each shows as a placeholder, with a line.
class SplashScreenWithoutPictures : public SplashScreen {
  protected:
    void startGame() override {
        // The folder is created empty and chosen before the launch, so the splash screen finds no
        // pictures from its very first load.
        resourceFolder = writableFolder.parent_path() / "no pictures";
        std::filesystem::create_directories(resourceFolder);
        launch();
    }
};

TEST_F(SplashScreenWithoutPictures, HidesTheMoreGamesButtonBeforeLoadingItsPictures) {
    frames(1);
    // Works on one copy of the log, so that the positions found below refer to the same list and
    // can be compared.
    const std::vector<std::string> lines = log.lines();
    const auto hideMore = std::find(lines.begin(), lines.end(), "I/Host: Tinselfit.hideMore()");
    ASSERT_NE(hideMore, lines.end());
    for (const char* picture : {"splash_pomvale_portarit.png", "play_portrait.png"}) {
        const auto missing = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            // A picture that cannot be found leaves a warning line that names it, which marks the
            // moment its loading was tried.
            return line.starts_with("W/") && line.find(picture) != std::string::npos;
        });
        ASSERT_NE(missing, lines.end()) << picture;
        // Compares places in the log: the smaller index was written first, so the host call has to
        // come before either warning.
        EXPECT_LT(hideMore - lines.begin(), missing - lines.begin()) << picture;
    }
    EXPECT_EQ(sceneName(), "SplashActivity");
}

// One touch from beginning to end and whether it should open the main menu. The path needs at
// least one point, since the first and last are read without a check.
struct TouchPath {
    const char* name;
    /// Down at the first point, moves through the middle ones, up at the last.
    std::vector<engine::Vec2> points;
    bool opensMainMenu;

    friend void PrintTo(const TouchPath& path, std::ostream* out) { *out << path.name; }
};

class SplashTouch : public SplashScreen, public ::testing::WithParamInterface<TouchPath> {};

TEST_P(SplashTouch, OnlyWhereTheTouchEndsCounts) {
    frames(1);
    clearRecords();
    const std::vector<engine::Vec2>& points = GetParam().points;
    down(points.front());
    frames(1);
    // Leaves out the first and last points, which are the down and the up. A path of two points
    // has no moves, and one of three has a single move.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        move(points[i]);
        frames(1);
    }
    up(points.back());
    frames(1);

    const bool opened = GetParam().opensMainMenu;
    EXPECT_EQ(sceneName(), opened ? "HelloWorld" : "SplashActivity");
    char ccp[64];
    // Builds the line expected for the end point, with coordinates rounded to whole numbers: the
    // play button gives ccp(POSX*398,POSY*177).
    std::snprintf(ccp, sizeof ccp, "ccp(POSX*%2.0f,POSY*%2.0f)",
                  static_cast<double>(points.back().x), static_cast<double>(points.back().y));
    const std::vector<std::string> lines = gameLines();
    ASSERT_FALSE(lines.empty());
    // The coordinates come last even when the menu opens, so the "method called" line is written
    // before them.
    EXPECT_EQ(lines.back(), ccp);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "method called"), opened ? 1 : 0);
    // The splash screen writes no touch lines of its own and plays no sound.
    EXPECT_THAT(lines, Not(Contains(StartsWith("--->"))));
    EXPECT_THAT(audioCommands(), Not(Contains(StartsWith("playEffect"))));
}

// The paths pair beginnings and endings on and off the button, and one crosses it in between. The
// expected result is true exactly where the last point is the button.
INSTANTIATE_TEST_SUITE_P(
    Paths, SplashTouch,
    ::testing::Values(TouchPath{"BeginsOffEndsOn", {kAwayFromPlayButton, kPlayButton}, true},
                      TouchPath{"BeginsOnEndsOff", {kPlayButton, kAwayFromPlayButton}, false},
                      TouchPath{"CrossesTheButtonEndsOff",
                                {kAwayFromPlayButton, kPlayButton, kAwayFromPlayButton},
                                false},
                      TouchPath{"StaysOnTheButton", {kPlayButton, kPlayButton}, true},
                      TouchPath{"NeverOnTheButton", {{20.0f, 20.0f}, kAwayFromPlayButton}, false}),
    [](const ::testing::TestParamInfo<TouchPath>& named) { return named.param.name; });

TEST_F(SplashScreen, TheMainMenuItOpensIsBuiltAndTellsTheHost) {
    frames(1);
    // Without this, the log could not show that the calls and the scene line below came from the
    // tap.
    clearRecords();
    tap(kPlayButton);
    frames(1);
    ASSERT_EQ(sceneName(), "HelloWorld");
    EXPECT_THAT(hostCalls(), Contains("AnalyticsBridge.sendScreen(Tinselfit_HelloWorld)"));
    EXPECT_THAT(log.lines(), Contains("I/Scene: HelloWorld"));
}

TEST_F(SplashScreen, BackKeyGoesToTheHostAndTheSplashStays) {
    frames(1);
    clearRecords();
    back();
    frames(1);
    EXPECT_THAT(hostCalls(), ElementsAre("Tinselfit.getInstance()"));
    // Both lines are expected in this order and nothing else, so the back key has to be handled
    // once.
    EXPECT_THAT(gameLines(), ElementsAre("Open Web View......", "Back Key Click"));
    EXPECT_EQ(sceneName(), "SplashActivity");
}

TEST_F(SplashScreen, ATouchStormEndingOffTheButtonLeavesTheSplashShowing) {
    frames(1);
    // The 200 touches arrive with no frame between them, so they are handled back to back before
    // the game next updates.
    for (int i = 0; i < 200; ++i) {
        // Starts at (0, 1023) and moves one unit right and one down each time, ending at (199,
        // 824), so the touches begin in different places.
        const engine::Vec2 point{static_cast<float>(i % 768), static_cast<float>(1023 - i % 1024)};
        down(point);
        move(kPlayButton);
        up(kAwayFromPlayButton);
    }
    frames(1);
    EXPECT_EQ(sceneName(), "SplashActivity");
    // The records were not cleared, so this covers the whole run from the launch on.
    EXPECT_THAT(gameLines(), Not(Contains(HasSubstr("method called"))));
}

}  // namespace
}  // namespace tinselfit::testing
