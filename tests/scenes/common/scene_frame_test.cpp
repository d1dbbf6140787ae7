/*
 * Shows scene doubles through the real scene frame and checks what the frame does around their
 * hooks: the order of set-up, the calls to the host, the level home button, the back key and the
 * handling of touches. The doubles log from their hooks and record each touch, and the tests read
 * that record together with the game's log, host calls and audio commands. Those lists are emptied
 * by reading them, so a test takes and drops what came before the step it is about.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/entry_points.h"
#include "common/scene_double.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/menu.h"
#include "game_fixture.h"
#include "scenes/scene_table.h"

namespace tinselfit {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::layerOf;
using testing::SceneDouble;

using StepScene = SceneDouble<"Tailorview">;

class SceneFrameTest : public testing::GameFixture {
  protected:
    // The launch and its first frame write log lines and host calls of their own; dropping them
    // leaves each test with those of the scene it shows.
    void SetUp() override {
        launch();
        frames(1);
        takeHostCalls();
        takeLog();
    }

    /// The set-up's story: the game's lines, the analytics facade's and the host's.
    std::vector<std::string> setUpStory() {
        // Host calls also appear in the log, under I/Host, so one list gives the order across all
        // three sources, which separate lists could not. Lines with another prefix are left out.
        // The log is emptied, so a second call tells only what happened since.
        std::vector<std::string> story;
        for (const std::string& line : takeLog()) {
            if (line.starts_with("I/tinselfit: ") || line.starts_with("D/GoogleAnalyticsJni: ") ||
                line.starts_with("I/Host: ")) {
                story.push_back(line);
            }
        }
        return story;
    }

    // Asks each child of the layer for a node tagged 1001 and returns the first found, or null on
    // a screen without the button; SceneRowTest relies on that null. The cast is unchecked, so the
    // tag must belong to a MenuItemImage.
    engine::MenuItemImage* levelHomeButton() {
        for (const auto& child : runningScene().children().front()->children()) {
            if (auto* item = child->getChildByTag(1001)) {
                return static_cast<engine::MenuItemImage*>(item);
            }
        }
        return nullptr;
    }
};

TEST_F(SceneFrameTest, AStepSceneSetsItselfUpInTheFramesOrder) {
    show(StepScene::scene());
    // ElementsAre fixes both the order and the number of lines: the state hook runs before the
    // size is logged, the build hook after it, and the host hears about the main screen only once
    // the scene is built.
    EXPECT_THAT(setUpStory(),
                ElementsAre("D/GoogleAnalyticsJni: called",
                            "I/Host: AnalyticsBridge.sendScreen(Tinselfit_Tailorview)",
                            "I/tinselfit: state", "I/tinselfit: width : 768.000000",
                            "I/tinselfit: height : 1024.000000", "I/tinselfit: built",
                            "I/Host: Tinselfit.mainScreenFalse()", "I/Host: Tinselfit.hideMore()"));
    EXPECT_EQ(runningScene().name(), "Tailorview");
    // The single child is the layer, which layerOf and levelHomeButton take from the front of the
    // list.
    EXPECT_EQ(runningScene().children().size(), 1u);
}

TEST_F(SceneFrameTest, TheDressUpSceneAsksForAFullScreenAdWhileItsStateIsSetUp) {
    show(SceneDouble<"Dreesupview">::scene());
    // The ad request comes straight after the state hook, before the size lines and the build; the
    // rest is the same story as a step scene's.
    EXPECT_THAT(setUpStory(),
                ElementsAre("D/GoogleAnalyticsJni: called",
                            "I/Host: AnalyticsBridge.sendScreen(Tinselfit_Dreesupview)",
                            "I/tinselfit: state", "I/Host: EngineActivity.showInterstitialAd()",
                            "I/tinselfit: width : 768.000000", "I/tinselfit: height : 1024.000000",
                            "I/tinselfit: built", "I/Host: Tinselfit.mainScreenFalse()",
                            "I/Host: Tinselfit.hideMore()"));
}

TEST_F(SceneFrameTest, TheLevelHomeButtonSitsTopLeftAboveTheScene) {
    show(StepScene::scene());
    engine::MenuItemImage* button = levelHomeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(engine::Engine::current().pictures().name(button->normalImage()), "setting_home.png");
    EXPECT_EQ(engine::Engine::current().pictures().name(button->pressedImage()),
              "setting_home.png");
    // The picture's local x of 32 lands on 90, the x of the menu that holds it, so a tap at (90,
    // 850) falls on the button.
    EXPECT_EQ(button->convertToWorldSpace({32.0f, 32.0f}).x, 90.0f);
    // The place and the z-order are those of the menu, the button's parent; the scale is on the
    // button itself.
    EXPECT_EQ(button->parent()->position(), (engine::Vec2{90.0f, 850.0f}));
    EXPECT_EQ(button->parent()->zOrder(), 100);
    EXPECT_EQ(button->scaleX(), 1.0f);
    // 0.8 has no exact float form, unlike the 1.0 above, so this compares within rounding.
    EXPECT_FLOAT_EQ(button->scaleY(), 0.8f);
}

TEST_F(SceneFrameTest, TheLevelHomeButtonWorksOncePerVisit) {
    show(StepScene::scene());
    takeHostCalls();
    takeAudioCommands();

    tap(90.0f, 850.0f);
    EXPECT_THAT(takeAudioCommands(),
                ElementsAre("stopAllEffects()", "playEffect(other button.mp3)"));
    // No frame has passed since the first tap, so the step scene is still running. Neither this
    // tap nor the back key may start a second departure, and the audio list, emptied by the check
    // above, has to stay empty.
    tap(90.0f, 850.0f);
    backKeyPressed();
    EXPECT_THAT(takeAudioCommands(), IsEmpty());

    frames(1);
    EXPECT_EQ(runningScene().name(), "HelloWorld");
    // One set of main menu calls shows that the scene was entered once; a second departure would
    // add to the list.
    EXPECT_THAT(takeHostCalls(), ElementsAre("AnalyticsBridge.sendScreen(Tinselfit_HelloWorld)",
                                             "Tinselfit.mainScreenTrue()", "Tinselfit.showMore()"));
}

TEST_F(SceneFrameTest, TheBackKeyInAStepSceneGoesHomeAtOnceEvenDuringAnAnimation) {
    show(StepScene::scene());
    // The move lasts five seconds, so after ten frames it is still far from done when the back key
    // comes.
    layerOf<StepScene>(runningScene()).target->runAction(engine::moveTo(5.0f, {0.0f, 0.0f}));
    frames(10);
    takeAudioCommands();
    backKeyPressed();
    frames(1);
    EXPECT_EQ(runningScene().name(), "HelloWorld");
    EXPECT_THAT(takeAudioCommands(), IsEmpty());
}

// The double's class name is a template argument, so a scene cannot be made from the string at run
// time; each case carries its factory beside the name.
struct FrontSceneCase {
    std::string className;
    SceneFactory factory;
};

class FrontSceneBackKeyTest : public SceneFrameTest,
                              public ::testing::WithParamInterface<FrontSceneCase> {};

TEST_P(FrontSceneBackKeyTest, HandsTheBackKeyToTheHost) {
    show(GetParam().factory());
    takeHostCalls();
    backKeyPressed();
    // The frame gives a change of scene time to happen, so the name check below would notice one.
    frames(1);
    EXPECT_EQ(runningScene().name(), GetParam().className);
    EXPECT_THAT(takeHostCalls(), ElementsAre("Tinselfit.getInstance()"));
}

INSTANTIATE_TEST_SUITE_P(
    Front, FrontSceneBackKeyTest,
    ::testing::Values(FrontSceneCase{"SplashActivity", &SceneDouble<"SplashActivity">::scene},
                      FrontSceneCase{"HelloWorld", &SceneDouble<"HelloWorld">::scene}),
    [](const auto& testCase) { return testCase.param.className; });

// What one class's row should lead to: its host calls in exact order, and whether the level home
// button is there.
struct RowCase {
    std::string className;
    SceneFactory factory;
    std::vector<std::string> hostCalls;
    bool levelHomeButton;
};

class SceneRowTest : public SceneFrameTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(SceneRowTest, TellsTheHostWhatItsRowSays) {
    show(GetParam().factory());
    EXPECT_EQ(takeHostCalls(), GetParam().hostCalls);
    EXPECT_EQ(levelHomeButton() != nullptr, GetParam().levelHomeButton);
}

// The calls shared by the plain step screens. For "Sprayview" the first is
// AnalyticsBridge.sendScreen(Tinselfit_Sprayview), and the other two do not depend on the name.
std::vector<std::string> stepCalls(const std::string& screen) {
    return {"AnalyticsBridge.sendScreen(Tinselfit_" + screen + ")", "Tinselfit.mainScreenFalse()",
            "Tinselfit.hideMore()"};
}

// Three rows differ from the step pattern: the splash screen sends no screen name, the main menu
// turns the main screen and the more button on, and the dress-up screen puts its ad request
// between the screen name and the main screen call.
INSTANTIATE_TEST_SUITE_P(
    Rows, SceneRowTest,
    ::testing::Values(
        RowCase{"SplashActivity",
                &SceneDouble<"SplashActivity">::scene,
                {"Tinselfit.hideMore()"},
                false},
        RowCase{"HelloWorld",
                &SceneDouble<"HelloWorld">::scene,
                {"AnalyticsBridge.sendScreen(Tinselfit_HelloWorld)", "Tinselfit.mainScreenTrue()",
                 "Tinselfit.showMore()"},
                false},
        RowCase{"Tailorview", &SceneDouble<"Tailorview">::scene, stepCalls("Tailorview"), true},
        RowCase{"Sprayview", &SceneDouble<"Sprayview">::scene, stepCalls("Sprayview"), true},
        RowCase{"Ironview", &SceneDouble<"Ironview">::scene, stepCalls("Ironview"), true},
        RowCase{"Chockdesignview", &SceneDouble<"Chockdesignview">::scene,
                stepCalls("Chockdesignview"), true},
        RowCase{"Cutclothview", &SceneDouble<"Cutclothview">::scene, stepCalls("Cutclothview"),
                true},
        RowCase{"textureview", &SceneDouble<"textureview">::scene, stepCalls("textureview"), true},
        RowCase{"Dreesupview",
                &SceneDouble<"Dreesupview">::scene,
                {"AnalyticsBridge.sendScreen(Tinselfit_Dreesupview)",
                 "EngineActivity.showInterstitialAd()", "Tinselfit.mainScreenFalse()",
                 "Tinselfit.hideMore()"},
                true}),
    [](const auto& testCase) { return testCase.param.className; });

TEST_F(SceneFrameTest, ATouchIsLoggedWhenItBeginsAndEndsButNotWhenItMoves) {
    show(StepScene::scene());
    takeLog();
    touchBegan(100.0f, 200.0f);
    touchMoved(150.0f, 250.0f);
    touchEnded(5.0f, 7.0f);
    // Coordinates are padded to three places, so 5 is written with two extra spaces. The move to
    // (150, 250) leaves no line.
    EXPECT_THAT(logLines("I/tinselfit: "), ElementsAre("I/tinselfit: --->  X : 100  Y : 200",
                                                       "I/tinselfit: --->  X :   5  Y :   7"));
    const auto& seen = layerOf<StepScene>(runningScene()).seen;
    // The move still reaches its hook with a fresh point, though the log skips it.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].point, (engine::Vec2{100.0f, 200.0f}));
    EXPECT_EQ(seen[1].point, (engine::Vec2{150.0f, 250.0f}));
    EXPECT_EQ(seen[2].point, (engine::Vec2{5.0f, 7.0f}));
}

TEST_F(SceneFrameTest, TheSplashScreenWritesNoTouchLines) {
    show(SceneDouble<"SplashActivity">::scene());
    takeLog();
    tap(100.0f, 200.0f);
    EXPECT_THAT(logLines("I/tinselfit: --->"), IsEmpty());
}

TEST_F(SceneFrameTest, ATapHitsWhatIsDrawnUnderTheFingerWhileTheSceneIsShrunk) {
    show(StepScene::scene());
    tap(384.0f, 800.0f);
    ScaleMyView("50");
    frames(31);
    tap(384.0f, 800.0f);
    tap(384.0f, 400.0f);
    const auto& seen = layerOf<StepScene>(runningScene()).seen;
    // A tap records two entries, its begin and its end, so the three taps begin at 0, 2 and 4.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_TRUE(seen[0].hit);
    EXPECT_FALSE(seen[2].hit);
    EXPECT_TRUE(seen[4].hit);
    // At half size the sprite is drawn at y 400. The touch there is turned back into the scene's
    // own space, 400 / 0.5 = 800, which is where the sprite stands, while x stays at 384.
    EXPECT_EQ(seen[4].point, (engine::Vec2{384.0f, 800.0f}));
}

TEST_F(SceneFrameTest, EveryVisitBuildsTheSceneAnew) {
    show(StepScene::scene());
    tap(384.0f, 800.0f);
    show(StepScene::scene());
    // The layer is fetched again after the second show; an empty record means it is a new object
    // and not the one that took the tap.
    EXPECT_THAT(layerOf<StepScene>(runningScene()).seen, IsEmpty());
}

}  // namespace
}  // namespace tinselfit
