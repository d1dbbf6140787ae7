/*
 * Checks how entry points called from other threads reach the game. Typically a test starts a
 * thread that makes the calls and joins it, so they wait until frames(1) on the test's own thread
 * takes them up; the outcome is then read from the recorded host calls, log lines and frame
 * counts. The cases cover calls before the launch, their order, a change of drawing thread and the
 * bound on waiting finger moves. The main menu tests at the end check that buttons survive
 * cancelled and reused touches.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/entry_points.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "game_fixture.h"
#include "scenes/scene_table.h"

namespace tinselfit {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DrawingThreadTest : public testing::GameFixture {
  protected:
    // Each test starts one frame after the launch with recorded host calls and log emptied, so it
    // sees only what it causes itself.
    void SetUp() override {
        launch();
        frames(1);
        takeHostCalls();
        takeLog();
    }
};

// Leaves the launch to the test, so that calls can come before the first nativeInit.
class BeforeLaunchTest : public testing::GameFixture {};

TEST_F(BeforeLaunchTest, CallsBeforeTheFirstNativeInitWaitForTheLaunch) {
    backKeyPressed();
    isAdColonyAdAvailable();
    std::thread([] { enterBackground(); }).join();
    launch();
    // Only the back key's call must be absent here; other host calls at launch are allowed.
    const std::vector<std::string> atLaunch = takeHostCalls();
    EXPECT_THAT(atLaunch, ::testing::Not(::testing::Contains("Tinselfit.getInstance()")));
    EXPECT_THAT(messageBox.shown, IsEmpty());

    // The first frame takes up all three calls: the back key's host call, the message box and the
    // pause.
    frames(1);
    EXPECT_THAT(takeHostCalls(), ElementsAre("Tinselfit.getInstance()"));
    ASSERT_EQ(messageBox.shown.size(), 1u);
    EXPECT_EQ(messageBox.shown[0].title, "AdColony ad Available");
    EXPECT_TRUE(game().director().isPaused());
    EXPECT_THAT(logLines("W/tinselfit: "), IsEmpty());
}

TEST_F(DrawingThreadTest, ACallFromAnotherThreadWaitsForTheNextFrame) {
    std::thread([] {
        backKeyPressed();
        saveShareCallback();
    }).join();
    // The thread has been joined, so both calls were made, yet neither may take effect before a
    // frame runs.
    EXPECT_THAT(takeHostCalls(), IsEmpty());
    EXPECT_THAT(logLines("I/tinselfit: Sharing"), IsEmpty());

    frames(1);
    EXPECT_THAT(takeHostCalls(), ElementsAre("Tinselfit.getInstance()"));
    EXPECT_THAT(logLines("I/tinselfit: Sharing"), ElementsAre("I/tinselfit: Sharing Done"));
}

TEST_F(DrawingThreadTest, QueuedCallsRunInTheOrderTheyCame) {
    std::thread([] {
        ScaleMyView("90");
        ScaleMyView("100");
    }).join();
    frames(1);
    // With the bar at the top, 90 sets ScalePixels to 89 and gives 0.89 + 0.01 = 0.90; 100 gives
    // 0.99 + 0.01 = 1.00. The second request is compared with the 0.90 the first scaling is
    // heading for, so it too is applied and logs its scale twice.
    EXPECT_THAT(logLines("I/tinselfit: "),
                ElementsAre("I/tinselfit: Scale :e 89.000000", "I/tinselfit: Scale : 0.900000",
                            "I/tinselfit: Scale : 0.900000", "I/tinselfit: 90 View Scale",
                            "I/tinselfit: Scale :e 99.000000", "I/tinselfit: Scale : 1.000000",
                            "I/tinselfit: Scale : 1.000000", "I/tinselfit: 100 View Scale"));
}

TEST_F(DrawingThreadTest, HostCallsRunWhileTheGameIsInTheBackground) {
    enterBackground();
    std::thread([] {
        saveShareCallback();
        enterForeground();
    }).join();
    const int drawn = renderer.frameCount();
    // One frame runs both queued calls and still draws, so the frame count grows by one.
    frames(1);
    EXPECT_THAT(logLines("I/tinselfit: Sharing"), ElementsAre("I/tinselfit: Sharing Done"));
    EXPECT_FALSE(game().director().isPaused());
    EXPECT_EQ(renderer.frameCount(), drawn + 1);
}

TEST_F(DrawingThreadTest, AFrameOffTheDrawingThreadIsRefused) {
    const int drawn = renderer.frameCount();
    std::thread([] { renderFrame(1.0f / 60.0f); }).join();
    EXPECT_EQ(renderer.frameCount(), drawn);
}

TEST_F(DrawingThreadTest, ANewSurfaceOnANewThreadHandsTheGameOverToIt) {
    const int drawn = renderer.frameCount();
    std::thread([] {
        // nativeInit makes its calling thread the drawing thread, so the frame that follows it is
        // accepted.
        nativeInit(768, 1024);
        renderFrame(1.0f / 60.0f);
    }).join();
    EXPECT_EQ(renderer.frameCount(), drawn + 1);
    EXPECT_EQ(renderer.rebuildCount(), 1);
    EXPECT_EQ(runningScene().name(), "SplashActivity");
    // The test's own thread has lost that role, so its frame no longer counts.
    frames(1);
    EXPECT_EQ(renderer.frameCount(), drawn + 1);
}

TEST_F(DrawingThreadTest, ATouchStormWhileTheDrawingThreadStallsIsBounded) {
    std::thread([] {
        for (int i = 0; i < 20000; ++i) {
            touchesMoved({{0, 10.0f, 10.0f}});
        }
    }).join();
    frames(1);
    // All 20000 moves together cause a single warning, not one for each move past the bound.
    EXPECT_EQ(logLines("W/tinselfit: ").size(), 1u);
    frames(1);
}

// Unlike finger moves, back keys are not merged: 5000 waiting calls give 5000 host calls and no
// warning.
TEST_F(DrawingThreadTest, FiveThousandBackKeysBetweenTwoFramesAreAllDelivered) {
    std::thread([] {
        for (int i = 0; i < 5000; ++i) {
            backKeyPressed();
        }
    }).join();
    frames(1);
    const std::vector<std::string> calls = takeHostCalls();
    EXPECT_EQ(calls.size(), 5000u);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Tinselfit.getInstance()"), 5000);
    EXPECT_THAT(logLines("W/tinselfit: "), IsEmpty());
}

/// Counts the touch log lines at a design point.
std::size_t touchLinesAt(const std::vector<std::string>& log, const std::string& point) {
    // The whole line has to match, including the padding of the numbers.
    return static_cast<std::size_t>(
        std::count(log.begin(), log.end(), "I/tinselfit: --->  " + point));
}

TEST_F(DrawingThreadTest, ThreeThousandTouchEndsFromAnotherThreadBetweenTwoFramesAllArrive) {
    show(makeScene("HelloWorld"));
    takeLog();
    std::thread([] {
        for (int i = 0; i < 3000; ++i) {
            // View y 1000 is design y 1024 - 1000 = 24. The ids run from 0 to 9 and come round
            // again, each one ended before it is reused.
            touchesBegan({{i % 10, 700.0f, 1000.0f}});
            touchesEnded({{i % 10, 700.0f, 1000.0f}});
        }
    }).join();
    frames(1);
    // Each touch logs where it began and where it ended.
    EXPECT_EQ(touchLinesAt(takeLog(), "X : 700  Y :  24"), 6000u);
}

TEST_F(DrawingThreadTest, FingerUpsFromAFastThreadWhileFramesRunAreNeverLost) {
    show(makeScene("HelloWorld"));
    takeLog();
    std::thread uiThread([] {
        for (int i = 0; i < 20000; ++i) {
            // Begin, move and end differ in x (700, 701, 702), so begins and ends can be counted
            // apart.
            touchesBegan({{1, 700.0f, 1000.0f}});
            touchesMoved({{1, 701.0f, 1000.0f}});
            touchesEnded({{1, 702.0f, 1000.0f}});
        }
    });
    // These frames run while the thread is still sending, so calls are queued and taken up at the
    // same time.
    for (int i = 0; i < 200; ++i) {
        frames(1);
    }
    uiThread.join();
    // Takes up whatever was queued after the last of the 200 frames.
    frames(1);
    const std::vector<std::string> lines = takeLog();
    EXPECT_EQ(touchLinesAt(lines, "X : 700  Y :  24"), 20000u);
    EXPECT_EQ(touchLinesAt(lines, "X : 702  Y :  24"), 20000u);
}

TEST_F(DrawingThreadTest, CoalescedMovesKeepEachFingersLatestPositionAndEveryEnd) {
    show(makeScene("HelloWorld"));
    takeLog();
    std::thread([] {
        touchesBegan({{1, 100.0f, 1000.0f}, {2, 200.0f, 1000.0f}});
        // 10000 moves go past the bound, so newer moves replace older waiting ones of the same
        // finger.
        for (int i = 0; i < 5000; ++i) {
            touchesMoved({{1, 100.0f + i % 7, 1000.0f}});
            touchesMoved({{2, 300.0f, 1000.0f - i % 5}});
        }
        touchesMoved({{1, 150.0f, 1000.0f}});
        touchesMoved({{2, 250.0f, 1000.0f}});
        touchesEnded({{1, 150.0f, 1000.0f}});
        touchesEnded({{2, 250.0f, 1000.0f}});
    }).join();
    frames(1);
    EXPECT_THAT(logLines("W/tinselfit: "), ::testing::SizeIs(1));
    const std::vector<std::string> lines = takeLog();
    // Each end arrives exactly once, at its finger's last position.
    EXPECT_EQ(touchLinesAt(lines, "X : 150  Y :  24"), 1u);
    EXPECT_EQ(touchLinesAt(lines, "X : 250  Y :  24"), 1u);
}

/// A screen that keeps every finger move it is handed, in the order they came.
class MoveKeeper final : public engine::Layer {
  public:
    struct Move {
        int id;
        engine::Vec2 viewPoint;
        // Lets the test compare whole lists, so a wrong id, position or order fails it.
        bool operator==(const Move&) const = default;
    };
    std::vector<Move> moves;

    bool init() override {
        Layer::init();
        setTouchEnabled(true);
        return true;
    }
    void onTouchesMoved(const std::vector<engine::Touch>& touches) override {
        // One call may carry several fingers; each becomes an entry of its own.
        for (const engine::Touch& touch : touches) {
            moves.push_back({touch.id, touch.viewLocation});
        }
    }
};

/// Moves that may wait for one frame before a finger's newer move replaces its older waiting
/// one (the host interface's bound).
constexpr int kMovesKeptOneByOne = 512;

struct MoveBurst {
    // Used as the test's name, so it must be unique and hold no spaces.
    const char* name;
    int fingers;
    int movesPerFinger;
    /// Frames run while the moves are queued, instead of after the last one.
    bool framesMeanwhile;
};

class FingerMovesFromAnotherThreadTest : public DrawingThreadTest,
                                         public ::testing::WithParamInterface<MoveBurst> {};

// A host's input thread that sends moves faster than frames run, but fewer than the bound that
// makes moves coalesce, loses none of them and changes none of their order.
TEST_P(FingerMovesFromAnotherThreadTest, EveryMoveBelowTheBoundArrivesInOrder) {
    auto scene = std::make_unique<engine::Scene>("MoveKeeper");
    // The scene owns the layer, so this pointer is good only as long as the scene lives.
    MoveKeeper* keeper = scene->addChild(std::make_unique<MoveKeeper>());
    keeper->init();
    show(std::move(scene));
    const MoveBurst burst = GetParam();
    // Guards the table of cases: above the bound moves may be merged and the lists would differ.
    ASSERT_LE(burst.fingers * burst.movesPerFinger, kMovesKeptOneByOne);

    std::vector<MoveKeeper::Move> sent;
    for (int i = 0; i < burst.movesPerFinger; ++i) {
        for (int finger = 0; finger < burst.fingers; ++finger) {
            // Fingers take turns, so two of them give the ids 0, 1, 0, 1. x grows by 1 with each
            // round, which makes a lost or swapped move visible.
            sent.push_back({finger, {10.0f + static_cast<float>(i), 100.0f * (finger + 1)}});
        }
    }
    // The fingers go down before the input thread starts, so each move belongs to a finger already
    // on the screen.
    for (int finger = 0; finger < burst.fingers; ++finger) {
        touchesBegan({{finger, 10.0f, 100.0f * (finger + 1)}});
    }
    // Atomic because the input thread sets it while this thread polls it.
    std::atomic<bool> allSent{false};
    std::thread input([&sent, &allSent] {
        for (const MoveKeeper::Move& move : sent) {
            touchesMoved({{move.id, move.viewPoint.x, move.viewPoint.y}});
        }
        allSent = true;
    });
    if (burst.framesMeanwhile) {
        while (!allSent) {
            frames(1);
        }
    }
    input.join();
    // Needed in both modes: it delivers the whole burst when no frames ran meanwhile, and
    // otherwise the moves queued after the loop's last frame.
    frames(1);

    EXPECT_EQ(keeper->moves, sent);
    EXPECT_THAT(logLines("W/tinselfit: "), IsEmpty());
}

// The totals are 300, 400, 512 and 400 moves; the third is exactly kMovesKeptOneByOne.
INSTANTIATE_TEST_SUITE_P(
    Bursts, FingerMovesFromAnotherThreadTest,
    ::testing::Values(MoveBurst{"ThreeHundredOfOneFingerBetweenTwoFrames", 1, 300, false},
                      MoveBurst{"TwoFingersTakingTurnsBetweenTwoFrames", 2, 200, false},
                      MoveBurst{"ExactlyTheBoundBetweenTwoFrames", 2, 256, false},
                      MoveBurst{"FourHundredWhileFramesRun", 1, 400, true}),
    [](const ::testing::TestParamInfo<MoveBurst>& c) { return c.param.name; });

/// The effects played since the last take.
std::vector<std::string> effectsIn(const std::vector<std::string>& commands) {
    std::vector<std::string> effects;
    std::copy_if(commands.begin(), commands.end(), std::back_inserter(effects),
                 [](const std::string& c) { return c.starts_with("playEffect("); });
    return effects;
}

class MainMenuTouchTest : public DrawingThreadTest {
  protected:
    void SetUp() override {
        // The game has to be launched before the main menu can be shown in it.
        DrawingThreadTest::SetUp();
        show(makeScene("HelloWorld"));
        // Drops what showing the menu itself played and logged.
        takeAudioCommands();
        takeLog();
    }
    /// The settings button, at design (60, 870).
    static constexpr TouchPoint kOnSettings{0, 60.0f, 154.0f};
};

TEST_F(MainMenuTouchTest, ACancelledPressOnAButtonRunsNothingAndTheButtonWorksOnTheNextTap) {
    // kOnSettings is in view coordinates, with y 1024 - 870 = 154, while tap below takes the
    // design point.
    touchesBegan({kOnSettings});
    touchesCancelled({kOnSettings});
    // Gives any action the cancelled press might have started time to show itself.
    frames(70);
    EXPECT_THAT(effectsIn(takeAudioCommands()), IsEmpty());
    EXPECT_THAT(logLines("I/tinselfit: --->"), IsEmpty());

    tap(60.0f, 870.0f);
    EXPECT_THAT(effectsIn(takeAudioCommands()), ElementsAre("playEffect(other button.mp3)"));
}

TEST_F(MainMenuTouchTest, AFingerIdReusedWhileItsButtonIsHeldLeavesTheButtonWorking) {
    touchBegan(60.0f, 870.0f);
    // A second touch begins elsewhere before the first has ended; lifting it there must not play
    // the button's effect.
    touchBegan(300.0f, 300.0f);
    touchEnded(300.0f, 300.0f);
    EXPECT_THAT(effectsIn(takeAudioCommands()), IsEmpty());
    frames(70);
    tap(60.0f, 870.0f);
    frames(70);
    tap(60.0f, 870.0f);
    // Exactly two effects for two taps: the interrupted press adds none and leaves the button
    // usable.
    EXPECT_THAT(effectsIn(takeAudioCommands()),
                ElementsAre("playEffect(other button.mp3)", "playEffect(other button.mp3)"));
}

}  // namespace
}  // namespace tinselfit
