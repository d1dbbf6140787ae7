#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/entry_points.h"
#include "engine/host_store_connection.h"
#include "engine/sqlite_store.h"
#include "game_fixture.h"

namespace tinselfit {
namespace {

using namespace std::chrono_literals;
using engine::testing::HostConnection;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class StoreLockTest : public testing::GameFixture {
  protected:
    std::string storePath() const { return (writableFolder / "store.sqlite").string(); }

    /// One frame as the host's renderer runs it, with how long it took.
    std::chrono::steady_clock::duration timedFrame() {
        const auto start = std::chrono::steady_clock::now();
        frames(1);
        return std::chrono::steady_clock::now() - start;
    }
};

TEST_F(StoreLockTest, AHostHoldingAWriteForThreeSecondsHoldsUpNoFrameAndLosesNoValue) {
    launch();
    // The store, opened off the way to the first frame, is open a second after the launch.
    seconds(1.1f);
    std::atomic<bool> holding = false;
    std::atomic<bool> released = false;
    std::thread hostThread([&] {
        HostConnection otherConnection(storePath());
        otherConnection.run("BEGIN IMMEDIATE");
        otherConnection.run("INSERT OR REPLACE INTO store(key, value) VALUES('host-key', 1)");
        holding = true;
        std::this_thread::sleep_for(3s);
        otherConnection.run("COMMIT");
        released = true;
    });
    while (!holding) {
        std::this_thread::yield();
    }
    takeLog();

    // The host's frames come 1/60 s apart; every tenth one it reports a view scale and an ad.
    const char* const percentages[] = {"70", "80", "90"};
    std::vector<std::chrono::steady_clock::duration> frameTimes;
    int frame = 0;
    int framesAfterRelease = 0;
    auto nextFrame = std::chrono::steady_clock::now();
    while (framesAfterRelease < 20) {
        if (frame % 10 == 0) {
            ScaleMyView(percentages[(frame / 10) % 3]);
            (frame / 10) % 2 == 0 ? isAdColonyAdAvailable() : AdColonyVideoShown();
        }
        frameTimes.push_back(timedFrame());
        framesAfterRelease += released ? 1 : 0;
        ++frame;
        nextFrame += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(nextFrame);
    }
    hostThread.join();
    const int lastReport = (frame - 1) / 10;

    // A frame that waited on the host's lock would be one of the 18 frames that write while it
    // is held; the fifth slowest frame leaves room for a few the machine itself held up.
    std::ranges::sort(frameTimes, std::greater{});
    const auto fifthSlowest = frameTimes.at(4);
    RecordProperty("fifth_slowest_frame_ms",
                   std::to_string(std::chrono::duration<double, std::milli>(fifthSlowest).count()));
    EXPECT_LT(fifthSlowest, 100ms);
    EXPECT_GT(frame, 180);
    const float lastScale = 0.7f + 0.1f * static_cast<float>(lastReport % 3);
    HostConnection reader(storePath());
    EXPECT_NEAR(reader.read("Scale_Ratio").value_or(-1.0), lastScale, 1e-6);
    EXPECT_EQ(reader.read("isAdColonyAdAvailable"), lastReport % 2 == 0 ? 1.0 : 0.0);
    EXPECT_EQ(reader.read("host-key"), 1.0);
    const std::vector<std::string> storeLines = logLines("E/engine: store");
    ASSERT_EQ(storeLines.size(), 1u);
    EXPECT_THAT(storeLines[0], HasSubstr("cannot write (database is locked)"));
    EXPECT_THAT(logLines("I/engine: store"), Contains(HasSubstr("written again")));
}

TEST_F(StoreLockTest, AStoreLockedAtLaunchIsOpenedOnceFreeAndSeesTheHostsLaterWrite) {
    std::filesystem::create_directories(writableFolder);
    engine::openSqliteStore(storePath())->setBool("Ad_Gravity_Bottom", false);
    auto lockingHost = std::make_unique<HostConnection>(storePath());
    ASSERT_TRUE(lockingHost->run("PRAGMA locking_mode=EXCLUSIVE"));
    ASSERT_TRUE(lockingHost->run("BEGIN EXCLUSIVE"));

    launch();
    // The store opens off the way to the first frame; a second after the launch it has tried.
    seconds(1.1f);
    EXPECT_THAT(logLines("E/engine: store"), Contains(HasSubstr("cannot be opened")));
    lockingHost.reset();
    // A second of frames: a store that is not open is tried again once a second.
    frames(60);
    HostConnection otherConnection(storePath());
    ASSERT_TRUE(otherConnection.run(
        "INSERT OR REPLACE INTO store(key, value) VALUES('Ad_Gravity_Bottom', 1)"));
    takeLog();

    ScaleMyView("80");
    frames(1);

    const std::vector<std::string> lines = takeLog();
    EXPECT_THAT(lines, Not(Contains(HasSubstr("Scale :e"))));
    EXPECT_THAT(lines, Contains("I/tinselfit: Scale : 0.800000"));
    EXPECT_EQ(runningScene().anchorPoint(), (engine::Vec2{0.5f, 1.0f}));
    EXPECT_NEAR(otherConnection.read("Scale_Ratio").value_or(-1.0), 0.8, 1e-6);
    EXPECT_EQ(otherConnection.read("Ad_Gravity_Bottom"), 1.0);
}

}  // namespace
}  // namespace tinselfit
