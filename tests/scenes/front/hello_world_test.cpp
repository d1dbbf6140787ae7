/*
 * Runs the game with its main menu open and checks what the menu draws, logs, plays and reports to
 * the host. Layout tests read sprites from the scene or the quads of the last frame, while the
 * others compare recorded host calls, log lines and audio commands after a touch, a key or a
 * rebuild. Animation tests run a set number of seconds and compare against values worked out from
 * that time. Tests that examine the building of the menu clear the records and open it again, so
 * that one opening alone is counted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/particle_system.h"
#include "engine/renderer.h"
#include "front/front_support.h"
#include "shell/globals.h"

namespace tinselfit::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::StartsWith;

class MainMenu : public MainMenuTest {
  protected:
    /// The pictures of the last frame in drawing order, each run of equal pictures once.
    std::vector<std::string> picturesDrawn() const {
        std::vector<std::string> names;
        for (const engine::Quad& quad : renderer.lastQuads()) {
            // Compares with the last name kept only, so quads A, A, B, A give A, B, A: a picture
            // that comes back after another is listed again.
            if (names.empty() ||
                names.back() != engine::Engine::current().pictures().name(quad.picture)) {
                names.push_back(engine::Engine::current().pictures().name(quad.picture));
            }
        }
        return names;
    }
};

// One expected row of the layout test. The picture's file name is also the key that finds the
// sprite, so a row needs a picture that the menu shows from its first frame.
struct PlacedPicture {
    const char* picture;
    engine::Vec2 point;
    float scaleX;
    float scaleY;
    int z;
};

TEST_F(MainMenu, PlacesItsPicturesAtTheirPointsScalesAndDepths) {
    const PlacedPicture expected[] = {
        {"downbackground1.png", {384.0f, 512.0f}, 1.0f, 1.0f, 2},
        {"maincircle.png", {384.0f, 512.0f}, 1.0f, 1.0f, 1},
        {"background-sky-2.png", {384.0f, 512.0f}, 1.0f, 1.0f, 0},
        {"santa-character.png", {498.0f, 366.0f}, 1.0f, 1.0f, 10},
        {"santa.png", {412.0f, 858.0f}, 1.0f, 1.0f, 10},
        {"dressupbutton.png", {238.0f, 760.0f}, 1.0f, 1.0f, 11},
        {"dressupname.png", {238.0f, 625.0f}, 1.0f, 1.0f, 10},
        {"red-button.png", kMenuLight, 1.0f, 0.8f, 10},
    };
    for (const PlacedPicture& row : expected) {
        // The rows share the assertions below, so the trace is what tells which picture failed.
        SCOPED_TRACE(row.picture);
        const engine::Sprite* shown = sprite(row.picture);
        // Stops the whole test on a missing sprite, because the checks after it dereference the
        // pointer.
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(drawnAt(*shown), row.point);
        EXPECT_FLOAT_EQ(shown->scaleX(), row.scaleX);
        EXPECT_FLOAT_EQ(shown->scaleY(), row.scaleY);
        EXPECT_EQ(shown->zOrder(), row.z);
        EXPECT_TRUE(shown->isVisible());
    }
    // The play button has begun its pulse.
    ASSERT_NE(playButton(), nullptr);
    EXPECT_EQ(drawnAt(*playButton()), kMenuPlayButton);
    EXPECT_EQ(playButton()->zOrder(), 11);
    // The pulse grows by about 0.1 a second, so one frame of 1/60 s leaves the scale near 1.0017,
    // which the tolerance allows.
    EXPECT_NEAR(playButton()->scale(), 1.0f, 0.01f);

    const engine::ParticleSystem* snow = particles();
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(drawnAt(*snow), (engine::Vec2{768.0f, 1024.0f}));
    EXPECT_EQ(snow->zOrder(), 5);
}

TEST_F(MainMenu, DrawsBackToFrontWithTheSnowBetweenTheGroundAndTheCharacter) {
    // Gives the particle system time to have flakes on the screen; the order below expects at
    // least one to be drawn.
    seconds(3.0f);
    const engine::ParticleSystem* snow = particles();
    ASSERT_NE(snow, nullptr);
    ASSERT_TRUE(snow->picture());
    // The flake's name is read from the particle system, so the expected order does not depend on
    // which file it uses.
    const std::string flake = engine::Engine::current().pictures().name(snow->picture());
    std::vector<std::string> order;
    for (const std::string& name : picturesDrawn()) {
        // Keeps a picture's first appearance only. A picture drawn in several separate runs
        // therefore counts once, at the place where it first comes up.
        if (std::find(order.begin(), order.end(), name) == order.end()) {
            order.push_back(name);
        }
    }
    // The order follows the depths: 0, 1 and 2 for the backgrounds, 5 for the snow, then 10 and
    // 11. The light changes between its two pictures as time passes, so either one is accepted in
    // its place.
    EXPECT_THAT(order, ElementsAre("background-sky-2.png", "maincircle.png", "downbackground1.png",
                                   flake, "santa-character.png", "santa.png", "dressupname.png",
                                   ::testing::AnyOf("red-button.png", "green-button.png"),
                                   "dressupbutton.png", "play-button.png", "sound-on button.png",
                                   "share_button.png", "setting-button.png"));
}

TEST_F(MainMenu, TellsTheHostTheMainScreenShowsAndStartsTheMusic) {
    // The lists below are matched exactly, so calls left over from an earlier opening would make
    // them fail.
    clearRecords();
    openMainMenu();
    EXPECT_THAT(hostCalls(), ElementsAre("AnalyticsBridge.sendScreen(Tinselfit_HelloWorld)",
                                         "Tinselfit.mainScreenTrue()", "Tinselfit.showMore()"));
    EXPECT_THAT(gameLines(), ElementsAre("width : 768.000000", "height : 1024.000000"));
    EXPECT_THAT(audioCommands(), ElementsAre("playMusic(bg_sound1.mp3, loop)"));
}

TEST_F(MainMenu, BuiltWithTheSoundOffShowsTheOffSwitchAndStartsNoMusic) {
    // Has to be set before the menu is built, because building is when the switch's picture and
    // the music are chosen.
    sound_On_Off = 0;
    clearRecords();
    openMainMenu();
    ASSERT_NE(button("sound-off-button.png"), nullptr);
    EXPECT_EQ(button("sound-on button.png"), nullptr);
    EXPECT_THAT(audioCommands(), Not(Contains(StartsWith("playMusic"))));

    // Turning the sound on brings the effects back but no music until the menu is built again.
    openPanel();
    tap(drawnAt(*soundButton()));
    frames(1);
    EXPECT_EQ(sound_On_Off, 1);
    ASSERT_NE(button("sound-on button.png"), nullptr);
    EXPECT_THAT(audioCommands(), Contains("musicVolume(1)"));
    // Nothing was cleared since before the menu was opened, so this covers both the opening and
    // the tap.
    EXPECT_THAT(audioCommands(), Not(Contains(StartsWith("playMusic"))));
    openMainMenu();
    // The same records were just shown to hold no playMusic, so a match can come only from this
    // second opening.
    EXPECT_THAT(audioCommands(), Contains("playMusic(bg_sound1.mp3, loop)"));
}

// The state expected of the menu's self-running animations at one moment. The name becomes the
// test's suffix and its printed form.
struct IdleMoment {
    const char* name;
    /// Seconds after the menu's first frame.
    float at;
    // The circle turns 30 degrees a second: 0.5 s gives 15 and 2.5 s gives 75.
    float circleDegrees;
    // The values fit a swing to -5 in the first second, then between -5 and 5 in a second each
    // way: at 1.95 s it has covered 9.5 of the 10 degrees from -5, which is 4.5.
    float signDegrees;
    const char* lightPicture;
    // Rises from 1 to 1.1 in one second and falls back in the next, so 0.5 s and 1.5 s both give
    // 1.05, and 1.95 s gives 1.005.
    float playScale;

    friend void PrintTo(const IdleMoment& moment, std::ostream* out) { *out << moment.name; }
};

class MainMenuIdle : public MainMenu, public ::testing::WithParamInterface<IdleMoment> {};

TEST_P(MainMenuIdle, ThePicturesMoveOnTheirOwn) {
    const IdleMoment& moment = GetParam();
    seconds(moment.at);
    // One frame of 1/60 s has run before the moment's clock starts.
    const engine::Sprite* circle = sprite("maincircle.png");
    const engine::Sprite* sign = sprite("dressupname.png");
    ASSERT_NE(circle, nullptr);
    ASSERT_NE(sign, nullptr);
    // The tolerances here absorb the one extra frame: it turns the circle by 0.5 degrees, the sign
    // by at most about 0.17, and changes the play button's scale by about 0.0017.
    EXPECT_NEAR(circle->rotation(), moment.circleDegrees, 0.6f);
    EXPECT_NEAR(sign->rotation(), moment.signDegrees, 0.2f);
    ASSERT_NE(light(), nullptr);
    EXPECT_EQ(engine::Engine::current().pictures().name(light()->picture()), moment.lightPicture);
    ASSERT_NE(playButton(), nullptr);
    EXPECT_NEAR(playButton()->scale(), moment.playScale, 0.003f);
}

// The moments fall between the turning points at whole seconds, except 1.95 s, which lies just
// before one and so catches an animation that turns too early.
INSTANTIATE_TEST_SUITE_P(
    Moments, MainMenuIdle,
    ::testing::Values(IdleMoment{"HalfASecond", 0.5f, 15.0f, -2.5f, "red-button.png", 1.05f},
                      IdleMoment{"OneAndAHalf", 1.5f, 45.0f, 0.0f, "green-button.png", 1.05f},
                      IdleMoment{"AlmostTwo", 1.95f, 58.5f, 4.5f, "green-button.png", 1.005f},
                      IdleMoment{"TwoAndAHalf", 2.5f, 75.0f, 0.0f, "red-button.png", 1.05f}),
    [](const ::testing::TestParamInfo<IdleMoment>& named) { return named.param.name; });

TEST_F(MainMenu, PlayButtonOpensTheClothSelectionWithAOneSecondSlideFromTheRight) {
    tap(kMenuPlayButton);
    EXPECT_THAT(audioCommands(), Contains("playEffect(button.mp3)"));
    // Logged as the touch begins and as it ends.
    EXPECT_THAT(gameLines(), Contains("--->  X : 128  Y : 425").Times(2));
    seconds(0.5f);
    EXPECT_TRUE(game().director().isInTransition());
    // Halfway through the slide the menu still counts as the running scene; the new one takes over
    // when the transition ends.
    EXPECT_EQ(sceneName(), "HelloWorld");
    // Brings the total to 1.1 s, a little past the end of the one-second slide.
    seconds(0.6f);
    EXPECT_FALSE(game().director().isInTransition());
    EXPECT_EQ(sceneName(), "Tailorview");
}

TEST_F(MainMenu, ATouchThatEndsScalesThePlayButtonBackOverItsPulseForOneSecond) {
    seconds(0.5f);
    tap({600.0f, 200.0f});
    EXPECT_EQ(sceneName(), "HelloWorld");
    // The pulse alone would be at 1.1 half a second later; the one-second scale to 1 wins.
    seconds(0.5f);
    ASSERT_NE(playButton(), nullptr);
    // The pulse had reached 1.05 when the touch ended. Halfway through the scale to 1 that leaves
    // 1.025, and another half second completes it.
    EXPECT_NEAR(playButton()->scale(), 1.025f, 0.003f);
    seconds(0.5f);
    EXPECT_NEAR(playButton()->scale(), 1.0f, 0.01f);
}

TEST_F(MainMenu, ATouchThatMovesIsNotLogged) {
    down({300.0f, 300.0f});
    move({310.0f, 320.0f});
    up({320.0f, 340.0f});
    // The exact match is what proves the rule: a logged move would add a line for 310, 320 between
    // these two.
    EXPECT_THAT(gameLines(), ElementsAre("--->  X : 300  Y : 300", "--->  X : 320  Y : 340"));
}

TEST_F(MainMenu, BackKeyGoesToTheHostAndTheMenuStays) {
    back();
    frames(1);
    EXPECT_THAT(hostCalls(), ElementsAre("Tinselfit.getInstance()"));
    EXPECT_EQ(sceneName(), "HelloWorld");
}

}  // namespace
}  // namespace tinselfit::testing
