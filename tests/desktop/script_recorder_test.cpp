/*
 * Checks that what ScriptRecorder writes is a script the parser accepts and that replays the
 * session frame for frame. Session feeds the same commands and idle frames to a recorder and to a
 * fake game; the text is then parsed and, in the first test, played into a second fake whose calls
 * must match. The tests call finish() before they read the text.
 */
#include "script_recorder.h"

#include <gtest/gtest.h>

#include <sstream>

#include "fake_game_controls.h"
#include "script/parser.h"
#include "script/player.h"

namespace desktop {
namespace {

/// A live session: each step delivers at most one command, then its frame runs.
struct Session {
    // Declared before the recorder, which is built on it: members are initialized in this order.
    std::ostringstream text;
    ScriptRecorder recorder{text, {384, 512}};
    script::FakeGameControls live;

    void idle(int frames) {
        for (int i = 0; i < frames; ++i) {
            live.frame();
            recorder.idleFrame();
        }
    }
    void deliver(const script::Command& command) {
        recorder.record(command);
        script::playCommand(command, live);
    }
};

TEST(ScriptRecorder, ReplayDeliversTheSameInputOnTheSameFrames) {
    Session session;
    session.idle(90);
    session.deliver(script::command::Down{{100.0f, 200.0f}});
    session.idle(2);
    // A float holds 110.5 and 190.25 exactly, so the numbers can come back from text unchanged.
    session.deliver(script::command::Move{{110.5f, 190.25f}});
    session.deliver(script::command::Up{{110.5f, 190.25f}});
    session.deliver(script::command::Back{});
    session.deliver(script::command::Pause{});
    session.deliver(script::command::Resume{});
    session.deliver(script::command::Shot{"screenshot-1"});
    session.idle(7);
    session.recorder.finish();

    const script::ParsedScript parsed = script::parseScript(session.text.str(), "recorded");
    ASSERT_FALSE(parsed.error) << parsed.error->text();
    script::FakeGameControls replay;
    EXPECT_EQ(script::playScript(parsed.script, replay), "");
    EXPECT_EQ(replay.calls, session.live.calls);
}

TEST(ScriptRecorder, WritesWaitsBetweenCommandsAndAHeader) {
    Session session;
    // Sixty idle frames are one second, hence "wait 1" below; no wait follows "back" because no
    // idle frame does.
    session.idle(60);
    session.deliver(script::command::Back{});
    session.recorder.finish();
    EXPECT_EQ(session.text.str(),
              "# A session recorded in the tinselfit window.\n"
              "# Replay: tinselfit --headless --script THIS_FILE --size 384x512\n"
              "wait 1\n"
              "back\n");
}

TEST(ScriptRecorder, SplitsLongIdleSpellsIntoWaitsTheParserAccepts) {
    Session session;
    // Two waits of the greatest length and 30 frames over, so one wait cannot hold the spell and
    // the remainder must not be lost.
    const int frames =
        static_cast<int>(script::kMaxWaitSeconds) * script::kFramesPerSecond * 2 + 30;
    for (int i = 0; i < frames; ++i) {
        // Only the recorder is driven, since the fake game's calls play no part here.
        session.recorder.idleFrame();
    }
    session.recorder.finish();
    const script::ParsedScript parsed = script::parseScript(session.text.str(), "recorded");
    ASSERT_FALSE(parsed.error) << parsed.error->text();
    int replayed = 0;
    for (const script::ScriptLine& line : parsed.script.lines) {
        // std::get throws on any other command, so this also proves that the script holds nothing
        // but waits.
        replayed += std::get<script::command::Wait>(line.command).frameCount();
    }
    EXPECT_EQ(replayed, frames);
}

}  // namespace
}  // namespace desktop
