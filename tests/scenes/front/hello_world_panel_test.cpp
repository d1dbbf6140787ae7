/*
 * Checks the main menu's settings panel, which slides the sound and share buttons out from behind
 * the settings button and back. Each test starts on a closed panel with cleared records, taps,
 * lets frames run and then compares positions, enabled states and audio commands. The audio record
 * keeps growing through a test unless it is cleared, so the expected lists cover every tap since
 * the start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "case_name.h"
#include "front/front_support.h"
#include "shell/globals.h"

namespace tinselfit::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::StartsWith;

class SettingsPanel : public MainMenuTest {
  protected:
    /// Where the open panel puts a button: i widths of itself (plus 15) right of the settings
    /// button, widths taken in the panel menu's space.
    engine::Vec2 rowPoint(const engine::MenuItemImage& button, int i) const {
        // A button 85 wide, for example, belongs at x = 60 + 1 * (85 + 15) = 160 for i = 1 and at
        // 260 for i = 2.
        return {kPanelStack.x + static_cast<float>(i) * (button.boundingBox().size.width + 15.0f),
                kPanelStack.y};
    }

    void expectClosed() const {
        for (const engine::MenuItemImage* behind : {soundButton(), shareButton()}) {
            // A failed ASSERT leaves only this helper, before the null pointer is used; the
            // calling test goes on.
            ASSERT_NE(behind, nullptr);
            EXPECT_EQ(drawnAt(*behind), kPanelStack);
            EXPECT_FALSE(behind->isEnabled());
        }
    }
};

TEST_F(SettingsPanel, IsBuiltClosedWithTheSoundAndShareButtonsDisabledBehindTheSettingsButton) {
    ASSERT_NE(settingsButton(), nullptr);
    EXPECT_EQ(drawnAt(*settingsButton()), kPanelStack);
    EXPECT_TRUE(settingsButton()->isEnabled());
    EXPECT_EQ(settingsButton()->tag(), 1000);
    EXPECT_EQ(soundButton()->tag(), 1002);
    EXPECT_EQ(shareButton()->tag(), 1003);
    EXPECT_EQ(settingsButton()->parent()->zOrder(), 101);
    for (const engine::MenuItemImage* each : {settingsButton(), soundButton(), shareButton()}) {
        EXPECT_FLOAT_EQ(each->scaleX(), 1.0f);
        EXPECT_FLOAT_EQ(each->scaleY(), 0.8f);
    }
    expectClosed();
}

TEST_F(SettingsPanel, ATapOnTheClosedStackOpensItAndTheButtonsWorkAfterOneSecond) {
    tap(kPanelStack);
    EXPECT_THAT(audioCommands(), ElementsAre("playEffect(other button.mp3)"));
    // The end points depend on the buttons' widths, not their positions, so they can be worked out
    // before the slide begins.
    const engine::Vec2 soundRow = rowPoint(*soundButton(), 1);
    const engine::Vec2 shareRow = rowPoint(*shareButton(), 2);
    float furthestShare = 0.0f;
    for (int frame = 0; frame < 55; ++frame) {
        frames(1);
        // The share button ends exactly on its row point, so the overshoot shows only in the
        // largest x met on the way.
        furthestShare = std::max(furthestShare, drawnAt(*shareButton()).x);
        EXPECT_FALSE(soundButton()->isEnabled());
        EXPECT_FALSE(shareButton()->isEnabled());
    }
    seconds(0.1f);
    EXPECT_TRUE(soundButton()->isEnabled());
    EXPECT_TRUE(shareButton()->isEnabled());
    EXPECT_EQ(drawnAt(*soundButton()), soundRow);
    EXPECT_EQ(drawnAt(*shareButton()), shareRow);
    // The slide overshoots a little and settles back.
    EXPECT_GT(furthestShare, shareRow.x);
}

TEST_F(SettingsPanel, TheSettingsButtonClosesTheOpenPanelWithoutEasing) {
    openPanel();
    const engine::Vec2 shareRow = drawnAt(*shareButton());
    tap(kPanelStack);
    EXPECT_FALSE(soundButton()->isEnabled());
    EXPECT_FALSE(shareButton()->isEnabled());
    seconds(0.5f);
    // Without easing, half the closing time covers half the way: from x = 260 back to 60 the
    // button would be at 160, give or take 4.
    EXPECT_NEAR(drawnAt(*shareButton()).x, (shareRow.x + kPanelStack.x) * 0.5f, 4.0f);
    // 1.05 seconds in all, just past the end of the closing slide.
    seconds(0.55f);
    expectClosed();
}

class SettingsTapWhileOpening : public SettingsPanel,
                                public ::testing::WithParamInterface<float> {};

TEST_P(SettingsTapWhileOpening, ClosesThePanelAndItsCancelledEnablingNeverComes) {
    tap(kPanelStack);
    seconds(GetParam());
    tap(kPanelStack);
    // The second panel sound stops the first.
    EXPECT_THAT(audioCommands(), ElementsAre("playEffect(other button.mp3)", "stopEffect(1)",
                                             "playEffect(other button.mp3)"));
    // Long enough for the closing slide and for the enabling the first tap had scheduled, due one
    // second after it. Had the second tap not cancelled that, the buttons would be enabled by now.
    seconds(2.0f);
    expectClosed();

    // A tap on the closed stack opens it again.
    tap(kPanelStack);
    seconds(1.1f);
    EXPECT_TRUE(soundButton()->isEnabled());
    EXPECT_EQ(drawnAt(*soundButton()), rowPoint(*soundButton(), 1));
}

// Soon after the tap, halfway, and just before the enabling is due at one second.
INSTANTIATE_TEST_SUITE_P(Seconds, SettingsTapWhileOpening, ::testing::Values(0.1f, 0.5f, 0.95f),
                         [](const auto& after) { return caseName("seconds", after.param); });

TEST_F(SettingsPanel, TheSoundButtonDoesNothingBeforeThePanelHasFinishedOpening) {
    tap(kPanelStack);
    seconds(0.6f);
    clearRecords();
    tap(rowPoint(*soundButton(), 1));
    frames(1);
    EXPECT_EQ(sound_On_Off, 1);
    EXPECT_THAT(audioCommands(), Not(Contains(StartsWith("musicVolume"))));
}

TEST_F(SettingsPanel, TheSoundButtonSwitchesTheVolumesAndItsPictureEachPanelSoundStoppingTheLast) {
    openPanel();
    tap(drawnAt(*soundButton()));
    // The switch takes effect within the tap itself; no frame has to run first.
    EXPECT_EQ(sound_On_Off, 0);
    EXPECT_NE(button("sound-off-button.png"), nullptr);
    tap(drawnAt(*soundButton()));
    EXPECT_EQ(sound_On_Off, 1);
    EXPECT_NE(button("sound-on button.png"), nullptr);
    // The number in stopEffect counts the effects played: opening plays 1, switching off stops 1
    // and plays 2, switching on stops 2 and plays 3.
    EXPECT_THAT(audioCommands(),
                ElementsAre("playEffect(other button.mp3)",                   // opening
                            "stopEffect(1)", "playEffect(other button.mp3)",  // off
                            "musicVolume(0)", "effectsVolume(0)",             //
                            "stopEffect(2)", "playEffect(other button.mp3)",  // on again
                            "musicVolume(1)", "effectsVolume(1)"));
    // The music was only silenced: nothing restarts it.
    EXPECT_THAT(audioCommands(), Not(Contains(StartsWith("playMusic"))));
}

TEST_F(SettingsPanel, TheOpenPanelsButtonsTakeTheirTouchesBeforeThePlayButton) {
    openPanel();
    clearRecords();
    tap(drawnAt(*soundButton()));
    frames(1);
    // A touch that reached the play button would show up as a "--->" line or as button.mp3, so
    // both must be absent after a frame has run.
    EXPECT_THAT(gameLines(), Not(Contains(StartsWith("--->"))));
    EXPECT_THAT(audioCommands(), Not(Contains("playEffect(button.mp3)")));
}

}  // namespace
}  // namespace tinselfit::testing
