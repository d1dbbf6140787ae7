/*
 * Opens a settings store on a worker thread and checks that values set, read, flushed or closed
 * before the opening is finished are neither lost nor answered wrongly. Most tests run twice, once
 * for each way of taking up the finished opening. Frames are simulated by passing time to the
 * store, and the file is then read through a second connection or a fresh store. Damaged and
 * unreachable files are covered too, with the log checked for exactly one line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/sqlite_store.h"
#include "host_store_connection.h"
#include "store_frames.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::StoreTakeUp;
using engine::testing::HostConnection;
using engine::testing::TempFolder;
using ::testing::HasSubstr;

// The store as the game opens it at launch: on a worker, taken up as a phone's game or a
// reproducible run takes it up.
class StoreBackgroundOpenTest : public ::testing::TestWithParam<StoreTakeUp> {
  protected:
    StoreBackgroundOpenTest() : path_(folder_.file("store.sqlite")) {}

    // The path is read at the time of the call, so a test that wants another one must change path_
    // first.
    std::unique_ptr<engine::BufferedStore> openOnAWorker() {
        return engine::openSqliteStoreInBackground(path_, GetParam());
    }

    void frames(engine::BufferedStore& store, int count) {
        engine::testing::storeFrames(store, count, log_);
    }

    // Order matters here: path_ is built from folder_, and logScope_ refers to log_. Destruction
    // runs in reverse, and a store local to a test is closed before any of these go, so its last
    // writes still find the folder and the sink.
    TempFolder folder_;
    std::string path_;
    engine::CapturingLogSink log_;
    // The opening may be taken up at any call once the worker is done, so every call is logged.
    engine::ScopedLogSink logScope_{log_};
};

INSTANTIATE_TEST_SUITE_P(TakeUps, StoreBackgroundOpenTest,
                         ::testing::Values(StoreTakeUp::WhenDone, StoreTakeUp::AtFixedPoints),
                         [](const ::testing::TestParamInfo<StoreTakeUp>& takeUp) {
                             // The returned text ends each test's name, so it must differ between
                             // the values and hold only letters, digits or underscores.
                             return takeUp.param == StoreTakeUp::WhenDone ? "WhenDone"
                                                                          : "AtFixedPoints";
                         });

TEST_P(StoreBackgroundOpenTest, WhatTheLaunchSetsAndFlushesReachesTheFileASecondLaterAtTheLatest) {
    const auto store = openOnAWorker();
    store->setFloat("Scale_Ratio", 1.0f);
    store->flush();
    store->setBool("Ad_Gravity_Bottom", false);
    store->flush();
    // This read comes before any frame has passed, and the fallback of -1 would show if the value
    // just set were not seen.
    EXPECT_EQ(store->getFloat("Scale_Ratio", -1.0f), 1.0f);

    frames(*store, 60);

    EXPECT_TRUE(store->persistent());
    // The store is still open while this second connection reads, so the values must already be in
    // the file and not just in the store's memory.
    HostConnection host(path_);
    EXPECT_EQ(host.read("Scale_Ratio"), 1.0);
    EXPECT_EQ(host.read("Ad_Gravity_Bottom"), 0.0);
    EXPECT_TRUE(log_.lines().empty()) << ::testing::PrintToString(log_.lines());
}

TEST_P(StoreBackgroundOpenTest, AReadBeforeTheStoreIsOpenAnswersFromTheFile) {
    {
        // No flush is called: leaving the block closes this store, which has to put both values in
        // the file.
        const auto earlierRun = engine::openSqliteStore(path_);
        earlierRun->setFloat("Scale_Ratio", 0.75f);
        earlierRun->setBool("isAdColonyAdAvailable", true);
    }

    const auto store = openOnAWorker();

    // The fallbacks differ from the stored 0.75 and true, so an answer given without consulting
    // the file would fail. The third key was never set and must yield its fallback.
    EXPECT_EQ(store->getFloat("Scale_Ratio", -1.0f), 0.75f);
    EXPECT_TRUE(store->getBool("isAdColonyAdAvailable", false));
    EXPECT_FALSE(store->getBool("Ad_Gravity_Bottom", false));
}

TEST_P(StoreBackgroundOpenTest, AFlushAfterTheFirstFrameIsDurableWhenItReturns) {
    const auto store = openOnAWorker();
    // One frame is enough to end the launch phase. From then on a flush has to finish its write
    // before returning, which is why the host reads next with no frames in between.
    store->writePending(engine::testing::kStoreFrameSeconds);

    store->setBool("isAdColonyAdAvailable", true);
    store->flush();

    HostConnection host(path_);
    EXPECT_EQ(host.read("isAdColonyAdAvailable"), 1.0);
}

// No frame passes between opening and closing, so the destructor itself has to see the pending
// value into the file. The second store opens directly and reads it back.
TEST_P(StoreBackgroundOpenTest, ClosingBeforeTheStoreIsOpenWritesWhatIsPending) {
    {
        const auto store = openOnAWorker();
        store->setFloat("Scale_Ratio", 0.5f);
        store->flush();
    }

    const auto reopened = engine::openSqliteStore(path_);
    EXPECT_EQ(reopened->getFloat("Scale_Ratio", -1.0f), 0.5f);
}

TEST_P(StoreBackgroundOpenTest, ACorruptFileIsMovedAsideWithOneWarningAndTheValuesGoToTheNewFile) {
    std::ofstream(path_, std::ios::binary) << "not the bytes of a database, but of a text file";
    const auto store = openOnAWorker();
    // Set without waiting for the opening, so the value must outlive the replacement of the
    // damaged file and land in the new one at the same path.
    store->setBool("Ad_Gravity_Bottom", true);
    store->flush();

    frames(*store, 60);

    ASSERT_EQ(log_.lines().size(), 1u) << ::testing::PrintToString(log_.lines());
    EXPECT_THAT(log_.lines()[0],
                ::testing::StartsWith("W/engine: store " + path_ + " cannot be read"));
    EXPECT_TRUE(fs::exists(path_ + ".corrupt-1"));
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(HostConnection(path_).read("Ad_Gravity_Bottom"), 1.0);
}

TEST_P(StoreBackgroundOpenTest, AStoreThatCannotBeOpenedRunsOnItsSetsAndSaysSoOnce) {
    // The parent folder does not exist, and SQLite does not create folders, so the opening fails.
    path_ = (folder_.path() / "no-such-folder" / "store.sqlite").string();
    const auto store = openOnAWorker();
    store->setFloat("Scale_Ratio", 0.9f);
    store->flush();

    // Three seconds of frames give the store many chances to repeat its error, yet one line is
    // expected. The value remains readable from memory although nothing is persistent.
    frames(*store, 180);

    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(store->getFloat("Scale_Ratio", -1.0f), 0.9f);
    ASSERT_EQ(log_.lines().size(), 1u) << ::testing::PrintToString(log_.lines());
    EXPECT_THAT(log_.lines()[0], HasSubstr("E/engine: store " + path_ + " cannot be opened"));
}

// A reproducible run must log the same lines at the same frames on any machine, however long
// the worker takes.
TEST(StoreBackgroundOpenAtFixedPointsTest,
     WhatTheOpeningMetIsLoggedAtTheFrameThatEndsTheFirstSecond) {
    const TempFolder folder;
    const std::string path = (folder.path() / "no-such-folder" / "store.sqlite").string();
    engine::CapturingLogSink log;
    // The sink is installed before the opening begins, so a line logged too early would be caught
    // as well.
    engine::ScopedLogSink scope(log);
    const auto store = engine::openSqliteStoreInBackground(path, StoreTakeUp::AtFixedPoints);
    store->setFloat("Scale_Ratio", 1.0f);
    store->flush();

    // Fifty-nine frames stop just short of a second. The failure must stay unreported even if the
    // worker has long met it, and the sixtieth frame below brings the one line.
    for (int frame = 0; frame < 59; ++frame) {
        store->writePending(engine::testing::kStoreFrameSeconds);
    }
    EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
    store->writePending(engine::testing::kStoreFrameSeconds);

    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], HasSubstr("cannot be opened"));
}

}  // namespace
