/*
 * Plays the spraying scene through taps on the bottle and checks its sounds, its wet patches and
 * the change to the ironing scene. One table describes the five taps that finish the step, spray
 * and move in turn, and most tests play some or all of it. Each tap must wait until the bottle is
 * free, so the helpers find the bottle where it is and then let the listed busy time run out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "case_name.h"
#include "screen_support.h"
#include "workshop/expected_cloth_colours.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kSpraySound = "spary sound.mp3";
constexpr const char* kWetPatch = "spray-wetar.png";

/// One tap of the main path: where the bottle waits for it, what it sounds, how long the bottle
/// is busy after it, and how many wet patches show then.
struct SprayTapCase {
    engine::Vec2 tappedAt;
    std::vector<std::string> sounds;
    float busySeconds;
    std::size_t patchesAfter;
};

// Sprays sound and add a patch; moves are silent and leave the count as it was. The bottle waits
// at the same point for a spray and for the move after it, so each point but the last is listed
// twice.
const std::vector<SprayTapCase>& mainPath() {
    static const std::vector<SprayTapCase> taps{
        {{404.0f, 579.0f}, {kSpraySound}, 0.8f, 1}, {{404.0f, 579.0f}, {}, 2.0f, 1},
        {{594.0f, 551.0f}, {kSpraySound}, 0.8f, 2}, {{594.0f, 551.0f}, {}, 2.0f, 2},
        {{500.0f, 416.0f}, {kSpraySound}, 0.8f, 3},
    };
    return taps;
}

class SprayviewTest : public ScreenFixture {
  protected:
    void SetUp() override { open("Sprayview", 5); }

    DrawnPicture bottle() const {
        const std::vector<DrawnPicture> found =
            drawn({"sprayanimation1.png", "sprayanimation2.png", "sprayanimation3.png"});
        EXPECT_EQ(found.size(), 1u);
        // A missing bottle is reported above without stopping the test, so an empty result is
        // handed back here instead of reading the front of an empty list.
        return found.empty() ? DrawnPicture{} : found.front();
    }
    void tapBottle() { tapAt(bottle().centre); }
    std::vector<engine::Vec2> patchesShown() const {
        std::vector<engine::Vec2> points;
        for (const DrawnPicture& patch : drawn({kWetPatch})) {
            points.push_back(patch.centre);
        }
        return points;
    }
    /// Plays the first `count` taps of the main path to their ends.
    void playTaps(std::size_t count) {
        for (std::size_t tap = 0; tap < count; ++tap) {
            tapBottle();
            // The bottle must be free before the next tap, or that tap would be lost and the later
            // ones would fall out of step with the table.
            seconds(mainPath()[tap].busySeconds + 0.05f);
        }
        // Drops the sounds of these taps, so that a test hears only what follows.
        takeEffects();
    }
};

TEST_F(SprayviewTest, TheBottleSlidesInOverTheTintedClothWithNoPatches) {
    EXPECT_EQ(runningSceneName(), "Sprayview");
    EXPECT_EQ(drawnOnce("IORN-pepar.png").colour, expectedClothColour(5));
    EXPECT_GT(bottle().centre.x, 850.0f);
    seconds(1.0f);
    EXPECT_TRUE(samePoint(bottle().centre, {404.0f, 579.0f}));
    EXPECT_THAT(patchesShown(), IsEmpty());
}

TEST_F(SprayviewTest, FiveTapsSprayThreePatchesAndTheStepMovesOnToIroning) {
    seconds(1.0f);
    const std::vector<engine::Vec2> patchPoints{
        {288.0f, 665.0f}, {461.0f, 665.0f}, {371.0f, 517.0f}};
    for (const SprayTapCase& step : mainPath()) {
        const std::size_t patchesBefore = patchesShown().size();
        EXPECT_TRUE(samePoint(bottle().centre, step.tappedAt));
        tapBottle();
        EXPECT_EQ(takeEffects(), step.sounds);
        // Stops 0.1 s before the tap's work is done: for a spray that is 0.7 s, still without its
        // patch. The 0.15 s after it leads to 0.05 s past the end.
        seconds(step.busySeconds - 0.1f);
        EXPECT_EQ(patchesShown().size(), patchesBefore) << "a patch shows before the end";
        seconds(0.15f);
        const std::vector<engine::Vec2> shown = patchesShown();
        // Ends the test on a wrong count, because the loop below uses the same index for the three
        // expected points.
        ASSERT_EQ(shown.size(), step.patchesAfter);
        for (std::size_t patch = 0; patch < shown.size(); ++patch) {
            EXPECT_TRUE(samePoint(shown[patch], patchPoints[patch]));
        }
    }
    EXPECT_EQ(runningSceneName(), "Sprayview");
    EXPECT_GT(bottle().centre.x, 500.0f) << "the bottle leaves to the right";
    // Now 1.35 s after the fifth tap, past its 0.8 s spray and the half second in which the bottle
    // leaves.
    seconds(0.5f);
    EXPECT_THAT(takeEffects(), ElementsAre("button.mp3"));
    frames(1);
    EXPECT_EQ(runningSceneName(), "Ironview");
}

TEST_F(SprayviewTest, TheFirstSprayCanStartWhileTheBottleSlidesIn) {
    seconds(0.5f);
    // The bottle is tapped where it is at this moment, half-way through its slide; the spray must
    // not wait for the slide to end.
    tapBottle();
    EXPECT_THAT(takeEffects(), ElementsAre(kSpraySound));
    seconds(0.85f);
    EXPECT_EQ(patchesShown().size(), 1u);
}

class SprayviewBusyTest : public SprayviewTest,
                          public ::testing::WithParamInterface<std::size_t> {};

TEST_P(SprayviewBusyTest, TapsWhileTheBottleSpraysOrMovesDoNothing) {
    seconds(1.0f);
    const std::size_t busyTap = GetParam();
    playTaps(busyTap);
    const SprayTapCase& step = mainPath()[busyTap];
    tapBottle();
    takeEffects();
    // The extra taps fall 0.2, 0.5 and 0.7 s after the real one, all within even the shorter busy
    // time of 0.8 s.
    for (float after : {0.2f, 0.3f, 0.2f}) {
        seconds(after);
        tapBottle();
    }
    EXPECT_THAT(takeEffects(), IsEmpty());
    // Ends 0.1 s after the busy time, as 0.7 s have already passed: 0.9 s for a spray. After the
    // fifth tap that is still before the scene changes at about 1.3 s.
    seconds(step.busySeconds - 0.6f);
    EXPECT_EQ(runningSceneName(), "Sprayview");
    EXPECT_EQ(patchesShown().size(), step.patchesAfter);
    // The last tap has no next waiting point to compare with, since the bottle is then leaving.
    if (busyTap + 1 < mainPath().size()) {
        EXPECT_TRUE(samePoint(bottle().centre, mainPath()[busyTap + 1].tappedAt));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTap, SprayviewBusyTest, ::testing::Values(0u, 1u, 2u, 3u, 4u),
                         [](const auto& tap) { return caseName("tap", tap.param); });

TEST_F(SprayviewTest, TapsBesideTheBottleDoNothing) {
    seconds(1.0f);
    for (engine::Vec2 beside : {engine::Vec2{100.0f, 100.0f}, engine::Vec2{700.0f, 900.0f},
                                engine::Vec2{600.0f, 400.0f}}) {
        tapAt(beside);
    }
    seconds(1.0f);
    EXPECT_THAT(takeEffects(), IsEmpty());
    EXPECT_THAT(patchesShown(), IsEmpty());
    EXPECT_TRUE(samePoint(bottle().centre, {404.0f, 579.0f}));
}

TEST_F(SprayviewTest, AfterTheThirdSprayTapsDoNothingAndTheSceneLeavesByItself) {
    seconds(1.0f);
    for (std::size_t tap = 0; tap < 4; ++tap) {
        tapBottle();
        seconds(mainPath()[tap].busySeconds + 0.05f);
    }
    tapBottle();
    seconds(0.85f);
    // Drops the sound of the third spray, so that the taps below have to stay silent by
    // themselves.
    takeEffects();
    tapBottle();
    seconds(0.2f);
    tapBottle();
    EXPECT_THAT(takeEffects(), IsEmpty());
    // Brings the time since the fifth tap to 1.45 s. Exactly one button sound shows that the scene
    // left once, of its own accord, and not because of the extra taps.
    seconds(0.4f);
    EXPECT_THAT(takeEffects(), ElementsAre("button.mp3"));
    frames(1);
    EXPECT_EQ(runningSceneName(), "Ironview");
}

}  // namespace
}  // namespace tinselfit::testing
