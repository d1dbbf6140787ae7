#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "case_name.h"
#include "dressup/dressup_support.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A decoration by the pictures it shows in turn.
struct DecorationOnScreen {
    const char* name;
    std::vector<std::string> frames;
};

std::vector<std::string> frameNames(const char* pattern, int count) {
    std::vector<std::string> names;
    for (int frame = 1; frame <= count; ++frame) {
        names.push_back(numbered(pattern, frame));
    }
    return names;
}

const DecorationOnScreen kTreeLight{"tree light", frameNames("treelight%d.png", 3)};
const DecorationOnScreen kLight{"light", frameNames("light%d.png", 3)};
const DecorationOnScreen kFok{"fok", frameNames("fok%d.png", 3)};
const DecorationOnScreen kSnowman{
    "snowman", frameNames("tinselfit_background 5_snow_man_animation (%d).png", 39)};
const DecorationOnScreen kBg6Light{"bg6 light", frameNames("bg6light%d.png", 3)};
const DecorationOnScreen kCrossing{"crossing sprite", {"animation.png"}};
const DecorationOnScreen kBalloon{
    "balloon", frameNames("tinselfit_background 8_balloon_animation (%d).png", 33)};
/// The decorations that never move by themselves: off screen unless their background shows.
const std::array<const DecorationOnScreen*, 6> kStillDecorations{
    &kTreeLight, &kLight, &kFok, &kSnowman, &kBg6Light, &kCrossing};

/// Where background 8 puts the balloon, (618, 473), or one frame of its 5 s rise to Y 2024 above:
/// a tap lands between frames, and the frame that shows it moves the balloon on.
::testing::AssertionResult whereBackgroundEightPutsTheBalloon(engine::Vec2 place) {
    constexpr float kOneFrameOfRise = (2024.0f - 473.0f) / 300.0f;
    if (std::abs(place.x - 618.0f) <= 0.1f && place.y >= 473.0f - 0.1f &&
        place.y <= 473.0f + kOneFrameOfRise + 0.1f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << place.x << ", " << place.y << ") is not (618, 473) or one frame above";
}

/// What one tap of the background button shows.
struct BackgroundOnScreen {
    int background;
    const char* backdrop;
    bool snows;
    /// Still decorations in view, with their design points.
    std::vector<std::pair<const DecorationOnScreen*, engine::Vec2>> shown;
};

class DressUpBackgroundsTest : public DressUpFixture {
  protected:
    void SetUp() override { openDressUp(); }

    /// Where the decoration is drawn within the screen.
    std::vector<engine::Vec2> onScreen(const DecorationOnScreen& decoration) const {
        std::vector<engine::Vec2> places;
        for (const std::string& frame : decoration.frames) {
            for (const DrawnPicture& picture : drawnOnScreen(frame)) {
                places.push_back(picture.centre);
            }
        }
        return places;
    }
    /// Clouds drawn at a design height band (clouds A drift at 854..930, clouds B at 940).
    std::vector<engine::Vec2> cloudsBetween(float low, float high) const {
        std::vector<engine::Vec2> places;
        for (const engine::Vec2& place : placesOf("clouds.png")) {
            if (place.y >= low && place.y <= high) {
                places.push_back(place);
            }
        }
        return places;
    }
};

TEST_F(DressUpBackgroundsTest, TheSceneOpensOnBackgroundOneWithNoDecorationInViewAndNoSnow) {
    EXPECT_TRUE(samePoint(drawnOnce("background1.png").centre, {384.0f, 512.0f}));
    for (const DecorationOnScreen* decoration : kStillDecorations) {
        EXPECT_THAT(onScreen(*decoration), IsEmpty()) << decoration->name;
    }
    EXPECT_THAT(onScreen(kBalloon), IsEmpty());
    // Clouds A wait just beyond the left edge.
    EXPECT_THAT(cloudsBetween(929.0f, 931.0f), ElementsAre(engine::Vec2{-900.0f, 930.0f}));
    EXPECT_EQ(snowEffects(), 0u);
}

TEST_F(DressUpBackgroundsTest, TheButtonCyclesOneTwoFourFiveSixSevenEightOneWithOneSnowButOnOne) {
    const std::vector<BackgroundOnScreen> cycle{
        {1,
         "background1.png",
         false,
         {{&kTreeLight, engine::Vec2{681.0f, 564.0f}}, {&kLight, engine::Vec2{387.0f, 930.0f}}}},
        {2, "background2.png", true, {}},
        {4, "background4.png", true, {{&kFok, engine::Vec2{613.0f, 698.0f}}}},
        {5, "background5.png", true, {{&kSnowman, engine::Vec2{554.0f, 722.0f}}}},
        {6, "background6.png", true, {{&kBg6Light, engine::Vec2{613.0f, 859.0f}}}},
        // The crossing sprite enters from beyond the left edge (see below).
        {7, "background7.png", true, {}},
        {8, "background8.png", true, {}},
        {1,
         "background1.png",
         false,
         {{&kTreeLight, engine::Vec2{681.0f, 564.0f}}, {&kLight, engine::Vec2{387.0f, 930.0f}}}},
    };
    // Past the crossing sprite's first trip from far away, which its set-up started.
    seconds(5.5f);
    turnPanelTo(1);
    for (const BackgroundOnScreen& expected : cycle) {
        SCOPED_TRACE("background " + std::to_string(expected.background));
        takeEffects();
        tapBackgroundButton();
        EXPECT_THAT(takeEffects(), ElementsAre(kApplySound));
        EXPECT_TRUE(samePoint(drawnOnce(expected.backdrop).centre, {384.0f, 512.0f}));
        EXPECT_EQ(snowEffects(), expected.snows ? 1u : 0u);
        for (const engine::ParticleSystem* snow : particleSystemsAt(0)) {
            EXPECT_TRUE(samePoint(snow->position(), {768.0f, 1024.0f}));
        }
        for (const DecorationOnScreen* decoration : kStillDecorations) {
            std::vector<engine::Vec2> expectedPlaces;
            for (const auto& [shown, point] : expected.shown) {
                if (shown == decoration) {
                    expectedPlaces.push_back(point);
                }
            }
            const std::vector<engine::Vec2> places = onScreen(*decoration);
            ASSERT_EQ(places.size(), expectedPlaces.size()) << decoration->name;
            for (std::size_t i = 0; i < places.size(); ++i) {
                EXPECT_TRUE(samePoint(places[i], expectedPlaces[i])) << decoration->name;
            }
        }
        if (expected.background == 8) {
            ASSERT_EQ(onScreen(kBalloon).size(), 1u);
            EXPECT_TRUE(whereBackgroundEightPutsTheBalloon(onScreen(kBalloon).front()));
        }
        seconds(0.5f);
    }
}

TEST_F(DressUpBackgroundsTest, CloudsAStartFromTheirSetUpPlaceSlightlyDownwards) {
    tapBackgroundButton();
    tapBackgroundButton();
    seconds(5.0f - 1.0f / 60.0f);
    ASSERT_EQ(cloudsBetween(850.0f, 935.0f).size(), 1u);
    EXPECT_TRUE(samePoint(cloudsBetween(850.0f, 935.0f).front(), {0.0f, 892.0f}));
    seconds(5.0f);
    EXPECT_TRUE(samePoint(cloudsBetween(850.0f, 935.0f).front(), {900.0f, 854.0f}));
    seconds(10.0f);
    EXPECT_TRUE(samePoint(cloudsBetween(850.0f, 935.0f).front(), {-900.0f, 854.0f}));
}

TEST_F(DressUpBackgroundsTest, CloudsBStartAtTheLeftEdgeOnBackgroundSix) {
    for (int tap = 0; tap < 5; ++tap) {
        tapBackgroundButton();
    }
    const std::vector<engine::Vec2> cloudsB = cloudsBetween(939.0f, 941.0f);
    ASSERT_EQ(cloudsB.size(), 1u);
    EXPECT_TRUE(samePoint(cloudsB.front(), {-900.0f + 1800.0f / 600.0f, 940.0f}));
}

TEST_F(DressUpBackgroundsTest, CloudsBDriftToTheRightEdgeAndBackTenSecondsEachWay) {
    for (int tap = 0; tap < 5; ++tap) {
        tapBackgroundButton();
    }
    // The tap's frame is the drift's first.
    int framesRun = 1;
    for (const auto& [at, x] : std::vector<std::pair<float, float>>{
             {5.0f, 0.0f}, {10.0f, 900.0f}, {12.5f, 450.0f}, {20.0f, -900.0f}, {25.0f, 0.0f}}) {
        const int due = static_cast<int>(std::lround(at * 60.0f));
        frames(due - framesRun);
        framesRun = due;
        const std::vector<engine::Vec2> cloudsB = cloudsBetween(939.0f, 941.0f);
        ASSERT_EQ(cloudsB.size(), 1u) << at << " s";
        EXPECT_TRUE(samePoint(cloudsB.front(), {x, 940.0f})) << at << " s";
    }
}

TEST_F(DressUpBackgroundsTest, DriftingCloudsParkedByAnotherBackgroundNeverCrossIt) {
    tapBackgroundButton();
    tapBackgroundButton();
    seconds(1.0f);
    ASSERT_EQ(cloudsBetween(850.0f, 935.0f).size(), 1u);
    // Background 4 parks clouds A; the drift background 2 started goes on, out of sight.
    tapBackgroundButton();
    for (int second = 0; second < 20; ++second) {
        seconds(1.0f);
        EXPECT_THAT(cloudsBetween(850.0f, 935.0f), IsEmpty()) << second;
    }
}

TEST_F(DressUpBackgroundsTest, ARisingBalloonLeftBehindNeverCrossesTheNextBackground) {
    for (int tap = 0; tap < 7; ++tap) {
        tapBackgroundButton();
    }
    // Past its 33 frames the balloon rises from where background 8 put it.
    seconds(4.0f);
    ASSERT_EQ(onScreen(kBalloon).size(), 1u);
    EXPECT_GT(onScreen(kBalloon).front().y, 473.0f);
    // Background 1 parks it; the rise its set-up started goes on, out of sight.
    tapBackgroundButton();
    for (int second = 0; second < 5; ++second) {
        EXPECT_THAT(onScreen(kBalloon), IsEmpty()) << second;
        seconds(1.0f);
    }
}

/// Seconds after set-up at which the player starts tapping through to a background: within and
/// beyond the first round of the decorations' set-up actions (the balloon's 33 frames and 5 s
/// rise, the crossing sprite's 5 s crossings), in their still and their moving parts.
class ChosenWhileItsSetUpActionRuns : public DressUpBackgroundsTest,
                                      public ::testing::WithParamInterface<float> {};

TEST_P(ChosenWhileItsSetUpActionRuns, TheBalloonIsSeenWhereBackgroundEightPutsItAndRisesFromThere) {
    seconds(GetParam());
    for (int tap = 0; tap < 7; ++tap) {
        tapBackgroundButton();
    }
    std::vector<engine::Vec2> places = onScreen(kBalloon);
    ASSERT_EQ(places.size(), 1u);
    EXPECT_TRUE(whereBackgroundEightPutsTheBalloon(places.front()));
    // It stays in view for a second at least, never sinking.
    float lastY = places.front().y;
    for (int frame = 1; frame <= 60; ++frame) {
        frames(1);
        places = onScreen(kBalloon);
        ASSERT_EQ(places.size(), 1u) << "frame " << frame;
        EXPECT_GE(places.front().y, lastY) << "frame " << frame;
        lastY = places.front().y;
    }
    // By the end of its frames and its rise it has left through the top.
    seconds(3.3f + 5.0f);
    EXPECT_THAT(onScreen(kBalloon), IsEmpty());
}

TEST_P(ChosenWhileItsSetUpActionRuns, TheCrossingSpriteEntersFromTheLeftEdgeOnBackgroundSeven) {
    seconds(GetParam());
    for (int tap = 0; tap < 6; ++tap) {
        tapBackgroundButton();
    }
    // Put at (-900, 600) and one frame along its 5 s crossing to X 900.
    const DrawnPicture entering = drawnOnce("animation.png");
    EXPECT_TRUE(samePoint(entering.centre, {-900.0f + 1800.0f / 300.0f, 600.0f}));
    EXPECT_THAT(onScreen(kCrossing), IsEmpty());
    seconds(2.5f);
    EXPECT_TRUE(samePoint(drawnOnce("animation.png").centre, {6.0f, 600.0f}));
    seconds(2.5f);
    // Back at the left edge for the next crossing.
    EXPECT_TRUE(samePoint(drawnOnce("animation.png").centre, {-900.0f + 1800.0f / 300.0f, 600.0f}));
}

INSTANTIATE_TEST_SUITE_P(SecondsAfterSetUp, ChosenWhileItsSetUpActionRuns,
                         ::testing::Values(0.0f, 4.0f, 6.0f, 8.0f, 12.0f, 14.0f, 16.0f),
                         [](const auto& after) { return caseName("seconds", after.param); });

TEST_F(DressUpBackgroundsTest, FrameAnimationsRunFromSetUpWhetherShownOrNot) {
    seconds(1.5f);
    tapBackgroundButton();
    // A second into its frames the tree light shows its second picture.
    EXPECT_THAT(placesOf("treelight2.png"), ElementsAre(engine::Vec2{681.0f, 564.0f}));
    seconds(1.0f);
    EXPECT_THAT(placesOf("treelight3.png"), ElementsAre(engine::Vec2{681.0f, 564.0f}));
}

TEST_F(DressUpBackgroundsTest, TheBackgroundButtonClosesAnOpenStrip) {
    openCategory(6);
    tapAt(kStripForwardPoint);
    ASSERT_THAT(thumbnailsShown(categoryOnScreen(6)), ElementsAre(5, 6, 7, 8));
    tapBackgroundButton();
    EXPECT_THAT(thumbnailsShown(categoryOnScreen(6)), IsEmpty());
    for (const char* piece : {"newpanal.png", "panel-cancle-button.png", "panel_next_button.png",
                              "panel_prev_button.png"}) {
        EXPECT_TRUE(samePoint(drawnOnce(piece).centre, {2000000.0f, 20000000.0f})) << piece;
    }
    // The category panel stays on its page.
    EXPECT_TRUE(samePoint(drawnOnce("background-button.png").centre, kBackgroundButtonPoint));
}

TEST_F(DressUpBackgroundsTest, ThereIsNeverMoreThanOneSnowOverTwoCycles) {
    for (int tap = 0; tap < 14; ++tap) {
        tapBackgroundButton();
        EXPECT_LE(snowEffects(), 1u);
        EXPECT_EQ(snowEffects(), tap % 7 == 0 ? 0u : 1u) << "tap " << tap;
    }
}

}  // namespace
}  // namespace tinselfit::testing
