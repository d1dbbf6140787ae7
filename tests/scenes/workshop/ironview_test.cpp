/*
 * Plays the ironing scene through touches and checks how dragging the iron over the wet cloth
 * dries it. A touch on the iron grabs it for good, and from then on a drag event moves it and
 * takes one step off the opacity of the wet patches if the iron overlaps the cloth. At 255 such
 * events the pressed cloth and the step arrow appear and the iron goes. The fixture's helpers wait
 * for the slide-in, grab the iron and send exact numbers of drag events, since the tests depend on
 * the count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "case_name.h"
#include "screen_support.h"
#include "workshop/expected_cloth_colours.h"

namespace tinselfit::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kIron = "cloth-iorn.png";
constexpr const char* kCloth = "IORN-pepar.png";
constexpr const char* kPressedCloth = "presspepar.png";
constexpr const char* kWetPatch = "spray-wetar.png";
constexpr const char* kStepArrow = "next-button.png";
constexpr engine::Vec2 kIronRestPoint{80.0f, 600.0f};
constexpr engine::Vec2 kClothPoint{381.0f, 595.0f};
constexpr engine::Vec2 kStepArrowPoint{541.0f, 348.0f};

class IronviewTest : public ScreenFixture {
  protected:
    void SetUp() override { open("Ironview", 12); }

    /// Waits for the slide-in and takes the iron at its centre (no offset).
    void grabIron() {
        // The slide-in lasts 1 s and overrides drags while it runs, so the iron is taken only once
        // it is at rest.
        seconds(1.0f);
        touchBegan(kIronRestPoint.x, kIronRestPoint.y);
        touchEnded(kIronRestPoint.x, kIronRestPoint.y);
        frames(1);
    }
    /// `count` drag events of a touch that began at `from`, all delivered before one frame.
    void drag(engine::Vec2 from, engine::Vec2 to, int count) {
        // The touch may begin away from the iron, because an earlier grab still holds.
        touchBegan(from.x, from.y);
        for (int event = 0; event < count; ++event) {
            touchMoved(to.x, to.y);
        }
        touchEnded(to.x, to.y);
        frames(1);
    }
    /// Drag events over the cloth, alternating between two points on it.
    void ironOverCloth(int count) {
        touchBegan(kClothPoint.x, kClothPoint.y);
        for (int event = 0; event < count; ++event) {
            // The finger swaps between x 361 and 401, so each event moves the iron while it stays
            // on the cloth. Beginning and ending the touch dries nothing; only the moves count.
            const float sway = event % 2 == 0 ? -20.0f : 20.0f;
            touchMoved(kClothPoint.x + sway, kClothPoint.y);
        }
        touchEnded(kClothPoint.x, kClothPoint.y);
        frames(1);
    }
    std::vector<int> patchOpacities() const {
        std::vector<int> opacities;
        for (const DrawnPicture& patch : drawn({kWetPatch})) {
            opacities.push_back(patch.opacity);
        }
        return opacities;
    }
    /// A finger point (with the iron held at its centre) from which the iron misses the cloth.
    engine::Vec2 pointBesideTheCloth() const {
        const DrawnPicture cloth = drawnOnce(kCloth);
        const DrawnPicture iron = drawnOnce(kIron);
        // Two centred boxes stop touching when their centres are half of both heights apart; 4
        // more leaves a clear gap. The point above the cloth is used if it lies within the height
        // of 1024, otherwise the one to the left.
        const float above = cloth.centre.y + (cloth.size.height + iron.size.height) * 0.5f + 4.0f;
        const float left = cloth.centre.x - (cloth.size.width + iron.size.width) * 0.5f - 4.0f;
        EXPECT_TRUE(above <= 1024.0f || left >= 0.0f) << "no room beside the cloth";
        return above <= 1024.0f ? engine::Vec2{cloth.centre.x, above}
                                : engine::Vec2{left, cloth.centre.y};
    }
};

TEST_F(IronviewTest, TheIronSlidesInBesideTheWetTintedCloth) {
    EXPECT_EQ(runningSceneName(), "Ironview");
    EXPECT_LT(drawnOnce(kIron).centre.x, 0.0f);
    seconds(1.0f);
    EXPECT_TRUE(samePoint(drawnOnce(kIron).centre, kIronRestPoint));
    EXPECT_EQ(drawnOnce(kCloth).colour, expectedClothColour(12));
    const DrawnPicture pressed = drawnOnce(kPressedCloth);
    EXPECT_EQ(pressed.colour, expectedClothColour(12));
    // The pressed cloth is there from the start, already tinted but fully transparent, which is
    // why its opacity is checked and not whether it is drawn.
    EXPECT_EQ(pressed.opacity, 0);
    EXPECT_THAT(patchOpacities(), ElementsAre(255, 255, 255));
    EXPECT_THAT(drawnOnScreen(kStepArrow), IsEmpty());
}

struct IroningCase {
    int overlappingEvents;
    // 255 less one for each overlapping event, and never below 0: 128 events leave 127, and both
    // 255 and 300 leave 0.
    int patchOpacity;
    bool done;

    friend void PrintTo(const IroningCase& ironing, std::ostream* out) {
        *out << ironing.overlappingEvents << " overlapping drag events";
    }
};

class IronviewDryingTest : public IronviewTest,
                           public ::testing::WithParamInterface<IroningCase> {};

TEST_P(IronviewDryingTest, EachOverlappingDragEventDriesThePatchesByOne) {
    const IroningCase& expected = GetParam();
    grabIron();
    ironOverCloth(expected.overlappingEvents);
    EXPECT_THAT(patchOpacities(), Each(expected.patchOpacity));
    EXPECT_EQ(patchOpacities().size(), 3u);
    // The pressed cloth does not fade in. It stays at 0 up to the last event, and 255 events
    // switch it to full opacity at once.
    EXPECT_EQ(drawnOnce(kPressedCloth).opacity, expected.done ? 255 : 0);
    EXPECT_EQ(isDrawn(kIron), !expected.done);
    EXPECT_EQ(drawnOnScreen(kStepArrow).size(), expected.done ? 1u : 0u);
    if (expected.done) {
        EXPECT_TRUE(samePoint(drawnOnce(kStepArrow).centre, kStepArrowPoint));
    }
    EXPECT_THAT(takeEffects(), IsEmpty());
}

// 254 and 255 stand on either side of the finish: one step left, then done. With 300, the 45
// events after the finish must change nothing.
INSTANTIATE_TEST_SUITE_P(Counts, IronviewDryingTest,
                         ::testing::Values(IroningCase{1, 254, false}, IroningCase{128, 127, false},
                                           IroningCase{254, 1, false}, IroningCase{255, 0, true},
                                           IroningCase{300, 0, true}),
                         [](const auto& ironing) {
                             return caseName("events", ironing.param.overlappingEvents);
                         });

TEST_F(IronviewTest, DragEventsWithoutOverlapDryNothing) {
    grabIron();
    const engine::Vec2 beside = pointBesideTheCloth();
    // More than the 255 events that would finish the cloth, so any that counted would show. The
    // iron still follows the finger to the point.
    drag(kIronRestPoint, beside, 300);
    EXPECT_TRUE(samePoint(drawnOnce(kIron).centre, beside));
    EXPECT_THAT(patchOpacities(), ElementsAre(255, 255, 255));
    EXPECT_EQ(drawnOnce(kPressedCloth).opacity, 0);
}

TEST_F(IronviewTest, DragsDoNothingBeforeTheIronIsTouched) {
    seconds(1.0f);
    // The touch begins off the iron, so nothing is held and even 300 moves onto the cloth leave
    // the iron at rest.
    drag({300.0f, 300.0f}, kClothPoint, 300);
    EXPECT_TRUE(samePoint(drawnOnce(kIron).centre, kIronRestPoint));
    EXPECT_THAT(patchOpacities(), ElementsAre(255, 255, 255));
}

TEST_F(IronviewTest, TheGrabIsNeverReleasedAndKeepsItsOffset) {
    seconds(1.0f);
    // Taken 10 right of and 20 below its centre.
    touchBegan(kIronRestPoint.x + 10.0f, kIronRestPoint.y - 20.0f);
    touchEnded(kIronRestPoint.x + 10.0f, kIronRestPoint.y - 20.0f);
    frames(1);
    // The iron was taken with its centre 10 left of and 20 above the finger. This new touch begins
    // elsewhere and does not change that, so a finger at {250, 880} puts the iron at {240, 900}.
    drag({200.0f, 900.0f}, {250.0f, 880.0f}, 1);
    EXPECT_TRUE(samePoint(drawnOnce(kIron).centre, {240.0f, 900.0f}));
}

TEST_F(IronviewTest, RightOfX700TheIronStaysAndNothingDries) {
    grabIron();
    ironOverCloth(10);
    const engine::Vec2 ironBefore = drawnOnce(kIron).centre;
    drag({700.5f, 595.0f}, {710.0f, 595.0f}, 300);
    EXPECT_TRUE(samePoint(drawnOnce(kIron).centre, ironBefore));
    // The ten events before gave 255 - 10 = 245, and the 300 moves at x 710 took nothing more.
    EXPECT_THAT(patchOpacities(), Each(245));
    // The limit itself still counts: at exactly x 700 the iron follows.
    drag({700.0f, 595.0f}, {700.0f, 595.0f}, 1);
    EXPECT_TRUE(samePoint(drawnOnce(kIron).centre, {700.0f, 595.0f}));
}

TEST_F(IronviewTest, TheSlideInOverridesDragsUntilItEnds) {
    seconds(0.9f);
    const engine::Vec2 sliding = drawnOnce(kIron).centre;
    // The iron is taken while it is still sliding, level with its centre, so the offset kept from
    // here is purely sideways.
    const engine::Vec2 finger{50.0f, sliding.y};
    ASSERT_LT(sliding.x, 80.0f);
    touchBegan(finger.x, finger.y);
    touchMoved(300.0f, 900.0f);
    frames(1);
    EXPECT_LT(drawnOnce(kIron).centre.y, 700.0f) << "the slide keeps the iron on its way";
    // Takes the time to 1.1 s, past the end of the slide. The iron is at its rest point as if the
    // early drag had not happened.
    seconds(0.2f);
    EXPECT_TRUE(samePoint(drawnOnce(kIron).centre, kIronRestPoint));
    touchMoved(300.0f, 900.0f);
    frames(1);
    // The grab made during the slide still holds, with the offset measured then. With the iron
    // near x -18 and the finger at 50, a finger at 300 puts the iron near x 232.
    EXPECT_TRUE(
        samePoint(drawnOnce(kIron).centre, engine::Vec2{300.0f, 900.0f} + sliding - finger));
}

TEST_F(IronviewTest, TheStepArrowLeadsToTheChalkDesignOnlyOnceIroned) {
    tap(kStepArrowPoint.x, kStepArrowPoint.y);
    frames(2);
    EXPECT_EQ(runningSceneName(), "Ironview");
    EXPECT_THAT(takeEffects(), IsEmpty());
    grabIron();
    // Exactly the number of events that finishes the cloth; one fewer would leave the arrow hidden
    // and the tap without effect.
    ironOverCloth(255);
    tap(kStepArrowPoint.x, kStepArrowPoint.y);
    frames(2);
    EXPECT_EQ(runningSceneName(), "Chockdesignview");
    EXPECT_THAT(takeEffects(), ElementsAre("button.mp3"));
}

}  // namespace
}  // namespace tinselfit::testing
