/*
 * Checks the table that turns a screen's name into a scene. One list of names serves three
 * purposes: it fixes the expected order of the table, supplies the parameter of the build test,
 * and names the screen a launch must open with. The build test shows a scene made from its name,
 * then reads the name back from the running scene and the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "scenes/scene_table.h"

namespace tinselfit {
namespace {

using ::testing::ElementsAre;

// Every screen of the game, in the order of play.
const std::vector<std::string> kScreensInPlayOrder = {
    "SplashActivity",  "HelloWorld",   "Tailorview",  "Sprayview",   "Ironview",
    "Chockdesignview", "Cutclothview", "textureview", "Dreesupview",
};

class SceneTableTest : public testing::GameFixture,
                       public ::testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        launch();
        frames(1);
        // Drops the lines logged by the launch, so the log checks see only what the test itself
        // caused.
        takeLog();
    }
};

TEST(SceneTable, ListsEveryScreenInTheOrderOfPlay) {
    std::vector<std::string> names;
    for (const SceneClass& sceneClass : sceneClasses()) {
        names.emplace_back(sceneClass.name);
    }
    EXPECT_EQ(names, kScreensInPlayOrder);
}

TEST_P(SceneTableTest, BuildsTheScreenOfEachName) {
    show(makeScene(GetParam()));
    EXPECT_EQ(runningScene().name(), GetParam());
    EXPECT_THAT(logLines("I/Scene: "), ::testing::Contains("I/Scene: " + GetParam()));
}

// The screen names double as test names, so they must stay unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Screens, SceneTableTest, ::testing::ValuesIn(kScreensInPlayOrder),
                         [](const auto& screen) { return screen.param; });

TEST_F(SceneTableTest, AnUnknownNameBuildsNothingAndSaysSo) {
    EXPECT_EQ(makeScene("Workbench"), nullptr);
    EXPECT_THAT(logLines("W/Scene: "),
                ElementsAre("W/Scene: the game has no scene class Workbench"));
    EXPECT_EQ(runningScene().name(), "SplashActivity");
}

TEST_F(SceneTableTest, TheGameOpensWithTheFirstScreen) {
    EXPECT_EQ(runningScene().name(), kScreensInPlayOrder.front());
}

}  // namespace
}  // namespace tinselfit
