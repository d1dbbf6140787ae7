/*
 * Plays parsed scripts against FakeGameControls and compares the recorded calls, so both the input
 * sent and the frames run between inputs are pinned down in order. Scripts give design points with
 * y growing upwards, while the game receives view points with y growing downwards.
 */
#include "script/player.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fake_game_controls.h"
#include "script/parser.h"

namespace script {
namespace {

std::vector<std::string> play(const std::string& text, SurfaceSize surface = {}) {
    FakeGameControls game;
    game.surface = surface;
    const ParsedScript parsed = parseScript(text, "p.script");
    EXPECT_FALSE(parsed.error);
    EXPECT_EQ(playScript(parsed.script, game), "");
    return game.calls;
}

using Calls = std::vector<std::string>;

// The y axis is flipped: 1024 - 1000 = 24.
TEST(ScriptPlayer, TapIsDownThenUpOneFrameLaterInViewCoordinates) {
    EXPECT_EQ(play("tap 384 1000"), (Calls{"down 384,24", "frame", "up 384,24", "frame"}));
}

// The surface is half as wide and a quarter as high as the design, so (768, 0) becomes 768 / 2 =
// 384 and (1024 - 0) / 4 = 256.
TEST(ScriptPlayer, StretchesDesignPointsOverTheSurface) {
    EXPECT_EQ(play("down 768 0\nup 0 1024", {384, 256}),
              (Calls{"down 384,256", "frame", "up 0,0", "frame"}));
}

// Four moves over 100 units are 25 apart; the finger goes up where the last move ended.
TEST(ScriptPlayer, DragMovesEvenlyAlongTheLineAndEndsAtItsEnd) {
    EXPECT_EQ(play("drag 0 1024 100 1024 4"),
              (Calls{"down 0,0", "frame", "move 25,0", "frame", "move 50,0", "frame", "move 75,0",
                     "frame", "move 100,0", "frame", "up 100,0", "frame"}));
}

TEST(ScriptPlayer, WaitRunsItsFramesWithoutInput) {
    const Calls calls = play("wait 0.5");
    EXPECT_EQ(calls.size(), 30u);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "frame"), 30);
}

TEST(ScriptPlayer, KeysLifecycleAndHostCommandsEachRunOneFrameAfter) {
    EXPECT_EQ(play("back\npause\nresume\nsurface-lost\nhost ScaleMyView 90\n"
                   "host saveShareCallback\nstore-bool Ad_Gravity_Bottom true"),
              (Calls{"back", "frame", "pause", "frame", "resume", "frame", "surface-lost", "frame",
                     "host ScaleMyView(90)", "frame", "host saveShareCallback()", "frame",
                     "store Ad_Gravity_Bottom=true", "frame"}));
}

TEST(ScriptPlayer, ShotRunsNoFrame) {
    EXPECT_EQ(play("wait 0.0167\nshot a\nshot b"), (Calls{"frame", "shot a", "shot b"}));
}

TEST(ScriptPlayer, StopsAtAShotThatCannotBeSavedAndSaysWhere) {
    FakeGameControls game;
    game.failingShots = {"b"};
    const ParsedScript parsed = parseScript("shot a\n\nshot b\nback", "p.script");
    EXPECT_EQ(playScript(parsed.script, game), "p.script:3: cannot write b.png");
    EXPECT_EQ(game.calls, (Calls{"shot a", "shot b"}));
}

}  // namespace
}  // namespace script
