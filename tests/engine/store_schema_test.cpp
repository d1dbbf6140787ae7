/*
 * Runs the SQLite store against files that a second connection, the host, keeps it from using,
 * through a `store` table of the wrong shape or a lock that outlasts its transaction. Each test
 * raises the obstacle with a HostConnection, opens the store under a captured log, then drives it
 * with frames of writePending. Values set meanwhile must stay readable from memory, and retries
 * must stay about a second of frames apart. Once the host mends the table or lets go of the lock,
 * the pending values must reach the file with no call but those frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "counting_vfs.h"
#include "engine/log.h"
#include "engine/sqlite_store.h"
#include "host_store_connection.h"
#include "store_frames.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::CountingVfs;
using engine::testing::HostConnection;
using engine::testing::TempFolder;
using ::testing::HasSubstr;

// Ten seconds of frames.
constexpr int kFrames = 600;
// Also the cap on database opens in those frames, one a second: 600 frames of 1/60 s make 10 s, so
// at most 10 opens. Change it together with kFrames.
constexpr int kSecondsOfFrames = 10;

// What the host stores beside its store table: enough pages that reading the whole file shows.
constexpr const char* kHostPictures =
    "CREATE TABLE host_pictures(id INTEGER PRIMARY KEY, bytes BLOB);"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 512) "
    "INSERT INTO host_pictures(bytes) SELECT randomblob(4000) FROM n;";

class StoreSchemaTest : public ::testing::Test {
  protected:
    StoreSchemaTest() : path_(folder_.file("UserDefault.sqlite")) {}

    // Lines logged by these frames join those already in log_, so a test can count what opening
    // and retrying logged together.
    void frames(engine::BufferedStore& store, int count) {
        engine::testing::storeFrames(store, count, log_);
    }

    // Declared before path_, whose initializer calls folder_.file(); members are built in
    // declaration order.
    TempFolder folder_;
    std::string path_;
    engine::CapturingLogSink log_;
};

// One way the host may have defined `store`. The host runs `sql` before the game opens the file,
// and `logged` need only be part of the line.
struct UnusableSchema {
    const char* name;
    const char* sql;
    /// What the one log line says.
    const char* logged;
};

TEST_F(StoreSchemaTest, AStoreTableTheGameCannotUseIsLeftAloneAndTheValuesLiveInMemory) {
    const UnusableSchema schemas[] = {
        {"other_columns",
         "CREATE TABLE store(name TEXT PRIMARY KEY, data BLOB);"
         "INSERT INTO store VALUES('Scale_Ratio', x'00')",
         "cannot use"},
        {"no_unique_key",
         "CREATE TABLE store(key TEXT, value);"
         "INSERT INTO store VALUES('Scale_Ratio', 0.5), ('Scale_Ratio', 0.6)",
         "cannot use"},
        {"no_value_column",
         "CREATE TABLE store(key TEXT PRIMARY KEY, amount REAL);"
         "INSERT INTO store VALUES('Scale_Ratio', 0.5)",
         "cannot use"},
        {"a_view",
         "CREATE TABLE host_values(key TEXT PRIMARY KEY, value);"
         "INSERT INTO host_values VALUES('Scale_Ratio', 0.5);"
         "CREATE VIEW store AS SELECT key, value FROM host_values",
         "cannot use"},
        {"an_index",
         "CREATE TABLE host_values(key TEXT, value);"
         "CREATE INDEX store ON host_values(key)",
         "cannot use"},
        {"a_column_the_game_cannot_fill",
         "CREATE TABLE store(key TEXT PRIMARY KEY, value, owner TEXT NOT NULL);"
         "INSERT INTO store VALUES('Scale_Ratio', 0.5, 'host')",
         "cannot write"},
    };
    // count(*) names no column, so one query fits tables of differing columns and the view alike.
    const std::string kHostsRows = "SELECT count(*) FROM store";
    // sqlite_master has a row for each table, index and view, so anything the store created or
    // dropped in the host's schema would change this count.
    const std::string kHostsSchema = "SELECT count(*) FROM sqlite_master";
    for (const UnusableSchema& schema : schemas) {
        SCOPED_TRACE(schema.name);
        // The cases share path_, so each starts from an emptied folder rather than the previous
        // case's database.
        fs::remove_all(folder_.path());
        fs::create_directories(folder_.path());
        std::optional<double> hostsRows;
        std::optional<double> hostsSchema;
        {
            // The host's connection ends with this block, before the file is measured and the game
            // opens it.
            HostConnection host(path_);
            ASSERT_TRUE(host.run(kHostPictures));
            ASSERT_TRUE(host.run(schema.sql));
            hostsRows = host.number(kHostsRows);
            hostsSchema = host.number(kHostsSchema);
        }
        // The 512 blobs of 4000 bytes alone take 2,048,000 bytes, so the bound of half the file is
        // above 1,000,000. Retries may look at the schema, but a single read of the whole file
        // would exceed it.
        const auto fileBytes = static_cast<std::int64_t>(fs::file_size(path_));
        log_.clear();
        {
            // Declared before the store so that it is destroyed after it, even when an assertion
            // leaves the block early.
            CountingVfs vfs;
            std::unique_ptr<engine::BufferedStore> store;
            {
                engine::ScopedLogSink scope(log_);
                store = engine::openSqliteStore(path_);
                store->setFloat("Scale_Ratio", 0.8f);
                store->flush();
                store->setBool("Ad_Gravity_Bottom", true);
                store->flush();
            }
            // Counted from here so that the first opening and the two flushes are left out and the
            // differences belong to the frames alone.
            const int opensBefore = vfs.databaseOpens();
            const std::int64_t readBefore = vfs.databaseBytesRead();

            frames(*store, kFrames);

            EXPECT_LE(vfs.databaseOpens() - opensBefore, kSecondsOfFrames);
            EXPECT_LT(vfs.databaseBytesRead() - readBefore, fileBytes / 2)
                << "of a file of " << fileBytes << " bytes";
            // 0.8 is the game's own value; the host's rows hold 0.5 or 0.6, so this read must come
            // from memory.
            EXPECT_EQ(store->getFloat("Scale_Ratio", -1.0f), 0.8f);
            EXPECT_TRUE(store->getBool("Ad_Gravity_Bottom", false));
            EXPECT_EQ(store->getFloat("isAdColonyAdAvailable", -1.0f), -1.0f);
            ASSERT_EQ(log_.lines().size(), 1u) << ::testing::PrintToString(log_.lines());
            EXPECT_THAT(log_.lines()[0], HasSubstr("E/engine: store " + path_));
            EXPECT_THAT(log_.lines()[0], HasSubstr(schema.logged));
            // Closing logs a line of its own, kept in a separate sink. The explicit reset matters:
            // left to the end of the block, the store would be destroyed after this sink had gone.
            engine::CapturingLogSink closing;
            engine::ScopedLogSink scope(closing);
            store.reset();
            EXPECT_THAT(closing.lines(),
                        ::testing::ElementsAre(HasSubstr("closed without writing")));
        }
        // entries() is sorted, so a leftover such as a journal, whose name extends the database's,
        // would come after it.
        EXPECT_EQ(folder_.entries().front(), "UserDefault.sqlite");
        EXPECT_THAT(folder_.entries(), ::testing::Not(::testing::Contains(HasSubstr("corrupt"))));
        HostConnection host(path_);
        EXPECT_EQ(host.number(kHostsRows), hostsRows);
        EXPECT_EQ(host.number(kHostsSchema), hostsSchema);
    }
}

TEST_F(StoreSchemaTest, AStoreTableTheHostMendsGetsThePendingValuesWithinASecondOfFrames) {
    HostConnection host(path_);
    ASSERT_TRUE(host.run("CREATE TABLE store(name TEXT PRIMARY KEY, data BLOB)"));
    std::unique_ptr<engine::BufferedStore> store;
    {
        engine::ScopedLogSink scope(log_);
        store = engine::openSqliteStore(path_);
        store->setFloat("Scale_Ratio", 0.8f);
        store->flush();
    }
    // Half a second, so the frames after the mend start partway between two retries.
    frames(*store, 30);

    ASSERT_TRUE(
        host.run("DROP TABLE store;"
                 "CREATE TABLE store(key TEXT PRIMARY KEY, value) WITHOUT ROWID"));
    // 61 frames are just over a second, so one retry falls among them wherever the last one was.
    frames(*store, 61);

    EXPECT_TRUE(store->persistent());
    // The file holds the float widened to double, about 0.800000012, which the literal 0.8 would
    // not equal.
    EXPECT_EQ(host.read("Scale_Ratio"), static_cast<double>(0.8f));
    EXPECT_THAT(log_.lines(), ::testing::Contains("I/engine: store " + path_ + " is open again"));
}

TEST_F(StoreSchemaTest, AStoreThatCannotBeOpenedIsTriedAgainOnceASecondOfFrames) {
    // The temporary store is destroyed at the end of this statement, leaving a sound file that is
    // closed before the host locks it.
    engine::openSqliteStore(path_)->setBool("Ad_Gravity_Bottom", false);
    auto lockingHost = std::make_unique<HostConnection>(path_);
    ASSERT_TRUE(lockingHost->run("PRAGMA locking_mode=EXCLUSIVE"));
    ASSERT_TRUE(lockingHost->run("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(lockingHost->writeBool("host-key", true));
    // The lock stays after the commit, for as long as the host's connection.
    ASSERT_TRUE(lockingHost->run("COMMIT"));
    {
        CountingVfs vfs;
        std::unique_ptr<engine::BufferedStore> store;
        {
            engine::ScopedLogSink scope(log_);
            store = engine::openSqliteStore(path_);
            store->setFloat("Scale_Ratio", 0.8f);
        }
        const int opensBefore = vfs.databaseOpens();

        frames(*store, kFrames);

        EXPECT_LE(vfs.databaseOpens() - opensBefore, kSecondsOfFrames);
        EXPECT_FALSE(store->persistent());
        // Ending the connection releases the lock, and the next retry can open the file.
        lockingHost.reset();
        frames(*store, 61);
        EXPECT_TRUE(store->persistent());
    }
    HostConnection host(path_);
    EXPECT_EQ(host.read("Scale_Ratio"), static_cast<double>(0.8f));
    EXPECT_EQ(host.read("host-key"), 1.0);
    // One line for the failure and one for the recovery; the ten seconds of retries between them
    // add none.
    ASSERT_EQ(log_.lines().size(), 2u) << ::testing::PrintToString(log_.lines());
    EXPECT_THAT(log_.lines()[0], HasSubstr("cannot be opened"));
    EXPECT_EQ(log_.lines()[1], "I/engine: store " + path_ + " is open again");
}

}  // namespace
