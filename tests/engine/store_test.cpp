/*
 * Checks the SQLite store on real files: what survives closing, a crash or a second connection's
 * writes, and what happens when a file cannot be opened, read or written. A value that cannot
 * reach the file stays pending in memory, where reads find it, until a later flush or writePending
 * succeeds. Obstacles are objects that last as long as their scope, so the tests block the store
 * inside a block and look at its recovery after it. Log lines are captured by scope as well, since
 * the number of lines is part of what is tested.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/sqlite_store.h"
#include "file_size_limit.h"
#include "host_store_connection.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::FileSizeLimit;
using engine::testing::HostConnection;
using engine::testing::TempFolder;

class StoreTest : public ::testing::Test {
  protected:
    StoreTest() : path_(folder_.file("UserDefault.sqlite")) {}

    // Captures what opening logs and no more, as the sink goes on return. A test that counts lines
    // from later sets or flushes has to install its own ScopedLogSink on log_.
    std::unique_ptr<engine::BufferedStore> openCapturingLog() {
        engine::ScopedLogSink scope(log_);
        return engine::openSqliteStore(path_);
    }

    TempFolder folder_;
    std::string path_;
    engine::CapturingLogSink log_;
};

// No file can be opened while it lives beyond `spare` more: the process is out of descriptors.
class FileDescriptorLimit {
  public:
    // Duplicating descriptor 0 yields the lowest free number, and the limit is one above the
    // highest number allowed. If 7 is the lowest free, a spare of 0 sets the limit to 7 and
    // nothing opens; a spare of 1 sets it to 8 and only 7 can be had. Just the soft limit is
    // lowered, so the destructor may raise it again.
    explicit FileDescriptorLimit(int spare) {
        getrlimit(RLIMIT_NOFILE, &previous_);
        const int lowestFree = fcntl(0, F_DUPFD, 0);
        close(lowestFree);
        rlimit limited = previous_;
        limited.rlim_cur = static_cast<rlim_t>(lowestFree + spare);
        setrlimit(RLIMIT_NOFILE, &limited);
    }
    ~FileDescriptorLimit() { setrlimit(RLIMIT_NOFILE, &previous_); }
    // A copy's destructor would lift the limit while the original still counts on it.
    FileDescriptorLimit(const FileDescriptorLimit&) = delete;
    FileDescriptorLimit& operator=(const FileDescriptorLimit&) = delete;

  private:
    rlimit previous_{};
};

// Replaces what the file held. The stream is a temporary, so the bytes are written out and the
// file closed before this returns.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, so comparing with non-empty bytes also
// shows that the file exists.
std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Each bool fallback is tried, as a store that answered the same for any missing key would pass
// with one of them. The empty log speaks for the opening only.
TEST_F(StoreTest, MissingKeysGiveTheFallback) {
    const auto store = openCapturingLog();

    EXPECT_TRUE(store->getBool("Ad_Gravity_Bottom", true));
    EXPECT_FALSE(store->getBool("Ad_Gravity_Bottom", false));
    EXPECT_EQ(store->getFloat("Scale_Ratio", 0.5f), 0.5f);
    EXPECT_TRUE(store->persistent());
    EXPECT_TRUE(log_.lines().empty());
}

// The second set of Scale_Ratio replaces the first, so 0.87 comes back and not 0.913. Each
// fallback differs from the stored value, so a lost key cannot pass for a kept one.
TEST_F(StoreTest, ValuesSurviveReopening) {
    {
        const auto store = engine::openSqliteStore(path_);
        store->setFloat("Scale_Ratio", 0.913f);
        store->setBool("Ad_Gravity_Bottom", true);
        store->setBool("isAdColonyAdAvailable", false);
        store->setFloat("Scale_Ratio", 0.87f);
        store->flush();
    }

    const auto reopened = engine::openSqliteStore(path_);

    EXPECT_EQ(reopened->getFloat("Scale_Ratio", 1.0f), 0.87f);
    EXPECT_TRUE(reopened->getBool("Ad_Gravity_Bottom", false));
    EXPECT_FALSE(reopened->getBool("isAdColonyAdAvailable", true));
}

// 0.25 must read as true: any value but zero does, and cutting it to an integer first would make
// it 0.
TEST_F(StoreTest, BoolsReadAsNumbersAndNumbersAsBools) {
    const auto store = engine::openSqliteStore(path_);
    store->setBool("yes", true);
    store->setFloat("some", 0.25f);
    store->setFloat("none", 0.0f);

    EXPECT_EQ(store->getFloat("yes", 7.0f), 1.0f);
    EXPECT_TRUE(store->getBool("some", false));
    EXPECT_FALSE(store->getBool("none", true));
}

TEST_F(StoreTest, AFlushedValueSurvivesACrash) {
    // The child opens its own store after the fork, since an SQLite connection must not be carried
    // from one process into another.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto store = engine::openSqliteStore(path_);
        store->setFloat("Scale_Ratio", 0.75f);
        store->flush();
        // Set after the last flush, yet expected in the file below: a set that nothing hinders is
        // written without waiting for a flush.
        store->setBool("Ad_Gravity_Bottom", true);
        _exit(0);  // no destructors, nothing closed: as if the process were killed
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));

    const auto store = engine::openSqliteStore(path_);

    EXPECT_EQ(store->getFloat("Scale_Ratio", 1.0f), 0.75f);
    EXPECT_TRUE(store->getBool("Ad_Gravity_Bottom", false));
}

TEST_F(StoreTest, TheHostsWritesAreSeenAtOnceAndNeverOverwritten) {
    const auto store = engine::openSqliteStore(path_);
    store->setFloat("Scale_Ratio", 1.0f);
    store->setBool("Ad_Gravity_Bottom", false);
    store->flush();
    HostConnection host(path_);

    // The store's own last value for this key is false. Writing back everything it had set,
    // instead of what is pending, would undo the host's true at the flush below.
    ASSERT_TRUE(host.writeBool("Ad_Gravity_Bottom", true));
    EXPECT_TRUE(store->getBool("Ad_Gravity_Bottom", false));
    store->setFloat("Scale_Ratio", 0.9f);
    store->flush();

    EXPECT_EQ(host.read("Scale_Ratio"), static_cast<double>(0.9f));
    EXPECT_EQ(host.read("Ad_Gravity_Bottom"), 1.0);
}

TEST_F(StoreTest, BothConnectionsWritingAtOnceLoseNothing) {
    constexpr int kWrites = 100;
    const auto store = engine::openSqliteStore(path_);
    HostConnection host(path_);
    bool hostWritesSucceeded = true;

    // Only this thread writes hostWritesSucceeded, and the test reads it after the join, so it
    // needs no lock.
    std::thread hostThread([&] {
        for (int i = 0; i < kWrites; ++i) {
            hostWritesSucceeded &= host.writeBool("host-" + std::to_string(i), true);
        }
    });
    for (int i = 0; i < kWrites; ++i) {
        store->setFloat("game-" + std::to_string(i), static_cast<float>(i));
    }
    hostThread.join();
    // A set that met the host's lock may still be pending. With the host's thread finished, this
    // flush has nobody to compete with.
    store->flush();

    EXPECT_TRUE(hostWritesSucceeded);
    const auto reopened = engine::openSqliteStore(path_);
    for (int i = 0; i < kWrites; ++i) {
        EXPECT_TRUE(reopened->getBool("host-" + std::to_string(i), false)) << i;
        // The fallback of -1 tells a lost key from game-0, whose value is 0.
        EXPECT_EQ(reopened->getFloat("game-" + std::to_string(i), -1.0f), static_cast<float>(i));
    }
}

TEST_F(StoreTest, ASetThatCannotBeWrittenIsPendingAndWrittenByTheNextFlush) {
    const auto store = openCapturingLog();
    float readWhileFull = 0.0f;
    {
        engine::ScopedLogSink scope(log_);
        // Put in place after the store has opened, so it is the write that fails and not the
        // opening.
        FileSizeLimit diskFull(0);
        store->setFloat("Scale_Ratio", 0.6f);
        readWhileFull = store->getFloat("Scale_Ratio", 1.0f);
    }
    EXPECT_EQ(readWhileFull, 0.6f);
    EXPECT_EQ(log_.lines().size(), 1u);

    store->flush();

    const auto reopened = engine::openSqliteStore(path_);
    EXPECT_EQ(reopened->getFloat("Scale_Ratio", 1.0f), 0.6f);
}

TEST_F(StoreTest, ACorruptFileIsMovedAsideAndANewStoreBegun) {
    {
        const auto store = engine::openSqliteStore(path_);
        store->setFloat("Scale_Ratio", 0.5f);
    }
    std::string scrambled = readFile(path_);
    // An SQLite file begins with a header of 100 bytes, which stays whole, so the file still looks
    // like a database and the damage lies in its pages. Bytes 100, 107, 114 and so on change, as
    // XOR with a nonzero value alters whatever byte it meets.
    for (std::size_t i = 100; i < scrambled.size(); i += 7) {
        scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
    }
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"not_a_database", "these are not the bytes of a database, but of a text file.\n"},
        {"scrambled_pages", scrambled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Frees the name for this case, which would otherwise be given the next number. In the
        // first case there is nothing to remove, which is no error.
        fs::remove(folder_.path() / "UserDefault.sqlite.corrupt-1");
        writeFile(path_, c.bytes);
        log_.clear();

        const auto store = openCapturingLog();
        store->setBool("Ad_Gravity_Bottom", true);

        ASSERT_EQ(log_.lines().size(), 1u);
        EXPECT_EQ(log_.lines()[0].rfind("W/engine: store " + path_ + " cannot be read", 0), 0u)
            << log_.lines()[0];
        EXPECT_EQ(readFile(path_ + ".corrupt-1"), c.bytes);
        EXPECT_TRUE(store->persistent());
        // The moved file's 0.5 is not carried over, so the fallback comes back.
        EXPECT_EQ(store->getFloat("Scale_Ratio", 1.0f), 1.0f);
        EXPECT_TRUE(store->getBool("Ad_Gravity_Bottom", false));
    }
}

TEST_F(StoreTest, EachCorruptFileGetsItsOwnName) {
    writeFile(path_, "first broken file");
    // The returned store is dropped at once, so the file it began is closed before the second
    // broken one replaces it.
    openCapturingLog();
    writeFile(path_, "second broken file");

    openCapturingLog();

    EXPECT_EQ(readFile(path_ + ".corrupt-1"), "first broken file");
    EXPECT_EQ(readFile(path_ + ".corrupt-2"), "second broken file");
}

TEST_F(StoreTest, WithNoWritableFolderTheStoreLivesInMemory) {
    // The parent folder does not exist, and the last check shows that the store does not create
    // it.
    path_ = (folder_.path() / "no-such-folder" / "UserDefault.sqlite").string();

    const auto store = openCapturingLog();
    store->setBool("Ad_Gravity_Bottom", true);
    store->flush();

    EXPECT_FALSE(store->persistent());
    EXPECT_TRUE(store->getBool("Ad_Gravity_Bottom", false));
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(log_.lines()[0].rfind("E/engine: store " + path_ + " cannot be opened", 0), 0u)
        << log_.lines()[0];
    EXPECT_FALSE(fs::exists(folder_.path() / "no-such-folder"));
}

// What stops a healthy store from opening, for as long as the object lives.
struct OpenObstacle {
    const char* name;
    // A shared_ptr<void> made from a typed one keeps that type's deleter, so letting go of it runs
    // the obstacle's own destructor and lifts the limit or closes the host.
    std::function<std::shared_ptr<void>(const std::string& path)> raise;
};

// Nothing is blocked until `raise` is called. One spare descriptor is a case of its own because
// the first file then opens and a second one fails.
std::vector<OpenObstacle> openObstacles() {
    return {
        {"no_file_descriptor_left",
         [](const std::string&) { return std::make_shared<FileDescriptorLimit>(0); }},
        {"one_file_descriptor_left",
         [](const std::string&) { return std::make_shared<FileDescriptorLimit>(1); }},
        {"the_host_holds_the_file_locked",
         [](const std::string& path) {
             auto host = std::make_shared<HostConnection>(path);
             EXPECT_TRUE(host->run("PRAGMA locking_mode=EXCLUSIVE"));
             EXPECT_TRUE(host->run("BEGIN EXCLUSIVE"));
             // Never committed, so SQLite rolls the row back when the host's connection closes and
             // the store finds its earlier file unchanged.
             EXPECT_TRUE(host->writeBool("host-key", true));
             return host;
         }},
        {"the_disk_is_full", [](const std::string&) { return std::make_shared<FileSizeLimit>(0); }},
    };
}

TEST_F(StoreTest, AHealthyStoreThatCannotBeOpenedIsLeftAsItIsAndOpenedAtALaterFlush) {
    for (const OpenObstacle& obstacle : openObstacles()) {
        SCOPED_TRACE(obstacle.name);
        fs::remove_all(folder_.path());
        fs::create_directories(folder_.path());
        {
            const auto earlier = engine::openSqliteStore(path_);
            earlier->setFloat("Scale_Ratio", 0.5f);
            earlier->setBool("Ad_Gravity_Bottom", true);
        }
        log_.clear();
        // Outlives the obstacle, so the very store that failed to open is the one that recovers.
        std::unique_ptr<engine::BufferedStore> store;
        float readWhileBlocked = 0.0f;
        {
            // Raised before the store opens and declared before the sink, so it is lifted last, at
            // the end of the block.
            std::shared_ptr<void> blocked = obstacle.raise(path_);
            store = openCapturingLog();
            engine::ScopedLogSink scope(log_);
            store->setFloat("Scale_Ratio", 1.0f);
            store->flush();
            store->setBool("isAdColonyAdAvailable", true);
            store->flush();
            readWhileBlocked = store->getFloat("Scale_Ratio", -1.0f);
        }
        EXPECT_EQ(readWhileBlocked, 1.0f);
        // At most one, as an obstacle need not be logged; what is ruled out is a line for each set
        // and flush.
        EXPECT_LE(log_.lines().size(), 1u) << "one line while blocked";
        {
            engine::ScopedLogSink scope(log_);
            // A single flush opens the file and writes what is pending, with no frames in between.
            store->flush();
        }

        EXPECT_TRUE(store->persistent());
        EXPECT_THAT(folder_.entries(),
                    ::testing::Not(::testing::Contains(::testing::HasSubstr("corrupt"))));
        EXPECT_EQ(store->getFloat("Scale_Ratio", -1.0f), 1.0f);
        // Only the earlier store set this key, so reading true shows that the old file was opened
        // and not replaced by a new one.
        EXPECT_TRUE(store->getBool("Ad_Gravity_Bottom", false));
        const auto reopened = engine::openSqliteStore(path_);
        EXPECT_EQ(reopened->getFloat("Scale_Ratio", -1.0f), 1.0f);
        EXPECT_TRUE(reopened->getBool("Ad_Gravity_Bottom", false));
        EXPECT_TRUE(reopened->getBool("isAdColonyAdAvailable", false));
        for (const std::string& line : log_.lines()) {
            EXPECT_EQ(line.find("moved"), std::string::npos) << line;
        }
    }
}

TEST_F(StoreTest, AWriteFailureIsLoggedOnceUntilAWriteSucceeds) {
    const auto store = openCapturingLog();
    {
        engine::ScopedLogSink scope(log_);
        FileSizeLimit diskFull(0);
        // 300 failed sets, each with its flush, must leave one line between them, while the values
        // pile up as pending.
        for (int i = 0; i < 300; ++i) {
            store->setFloat("key-" + std::to_string(i), static_cast<float>(i));
            store->flush();
        }
    }
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_THAT(log_.lines()[0],
                ::testing::StartsWith("E/engine: store " + path_ + ": cannot write"));

    {
        engine::ScopedLogSink scope(log_);
        // One flush writes the 300 pending values, and the first success after a failure logs the
        // second line.
        store->flush();
    }

    ASSERT_EQ(log_.lines().size(), 2u);
    EXPECT_EQ(log_.lines()[1], "I/engine: store " + path_ + ": written again");
    const auto reopened = engine::openSqliteStore(path_);
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(reopened->getFloat("key-" + std::to_string(i), -1.0f), static_cast<float>(i));
    }
}

TEST_F(StoreTest, ASetNeverWaitsForTheHostsWriteAndReachesTheFileOnceItIsFree) {
    const auto store = openCapturingLog();
    store->setBool("Ad_Gravity_Bottom", false);
    // Times the three calls that may touch the file: the set, the flush and one frame's write. A
    // wait for the lock in whichever of them would show in the sum.
    const auto timedSet = [&store](const std::string& key, float value) {
        const auto before = std::chrono::steady_clock::now();
        store->setFloat(key, value);
        store->flush();
        store->writePending(1.0f / 60.0f);
        return std::chrono::steady_clock::now() - before;
    };
    // Measured on this machine, the fastest of a few, as a slow or emulated machine stretches
    // every call: a set that finds the file free commits and syncs, one that finds it locked
    // gives up at once and does less, so it takes no longer unless it waits for the lock.
    auto whenFree = std::chrono::steady_clock::duration::max();
    for (int i = 0; i < 5; ++i) {
        whenFree = std::min(whenFree, timedSet("free-key", static_cast<float>(i)));
    }
    HostConnection host(path_);
    // BEGIN IMMEDIATE takes the write lock at once, before the host has written anything, and
    // holds it until the COMMIT below.
    ASSERT_TRUE(host.run("BEGIN IMMEDIATE"));
    ASSERT_TRUE(host.writeBool("host-key", true));

    auto whenLocked = std::chrono::steady_clock::duration::max();
    {
        engine::ScopedLogSink scope(log_);
        for (int i = 0; i < 3; ++i) {
            whenLocked = std::min(whenLocked, timedSet("Scale_Ratio", 0.8f));
        }
    }
    // With a fastest free set of 2 ms the bound is 5 ms; the added millisecond keeps it from
    // vanishing where a free set takes hardly any time.
    EXPECT_LT(whenLocked, 2 * whenFree + std::chrono::milliseconds(1))
        << std::chrono::duration<double, std::milli>(whenLocked).count() << " ms locked, "
        << std::chrono::duration<double, std::milli>(whenFree).count() << " ms free";
    EXPECT_EQ(store->getFloat("Scale_Ratio", -1.0f), 0.8f);
    // The key is not in the file yet, so the 0.8 just read came from the store's pending values.
    EXPECT_FALSE(host.read("Scale_Ratio"));

    ASSERT_TRUE(host.run("COMMIT"));
    // One frame is enough here: the file was open throughout, so the write does not wait out the
    // second between attempts to open.
    store->writePending(1.0f / 60.0f);

    EXPECT_EQ(host.read("Scale_Ratio"), static_cast<double>(0.8f));
    EXPECT_TRUE(store->getBool("host-key", false));
}

}  // namespace
