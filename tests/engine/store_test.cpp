#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/store.h"
#include "file_size_limit.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::Store;
using engine::testing::FileSizeLimit;
using engine::testing::TempFolder;

class StoreTest : public ::testing::Test {
  protected:
    StoreTest() : path_(folder_.file("UserDefault.sqlite")) {}

    std::unique_ptr<Store> openCapturingLog() {
        engine::ScopedLogSink scope(log_);
        return Store::open(path_);
    }

    TempFolder folder_;
    std::string path_;
    engine::CapturingLogSink log_;
};

// The host's own connection to the same file, as an app's Java side would keep it.
class HostConnection {
  public:
    explicit HostConnection(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db_, 5000);
    }
    ~HostConnection() { sqlite3_close_v2(db_); }

    bool writeBool(const std::string& key, bool value) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO store(key, value) VALUES(?1, ?2)", -1,
                           &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 2, value ? 1 : 0);
        const int code = sqlite3_step(statement);
        sqlite3_finalize(statement);
        return code == SQLITE_DONE;
    }

    std::optional<double> read(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "SELECT value FROM store WHERE key = ?1", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<double> value;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_double(statement, 0);
        }
        sqlite3_finalize(statement);
        return value;
    }

  private:
    sqlite3* db_ = nullptr;
};

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(StoreTest, MissingKeysGiveTheFallback) {
    const auto store = openCapturingLog();

    EXPECT_TRUE(store->getBool("Ad_Gravity_Bottom", true));
    EXPECT_FALSE(store->getBool("Ad_Gravity_Bottom", false));
    EXPECT_EQ(store->getFloat("Scale_Ratio", 0.5f), 0.5f);
    EXPECT_TRUE(store->persistent());
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(StoreTest, ValuesSurviveReopening) {
    {
        const auto store = Store::open(path_);
        store->setFloat("Scale_Ratio", 0.913f);
        store->setBool("Ad_Gravity_Bottom", true);
        store->setBool("isAdColonyAdAvailable", false);
        store->setFloat("Scale_Ratio", 0.87f);
        store->flush();
    }

    const auto reopened = Store::open(path_);

    EXPECT_EQ(reopened->getFloat("Scale_Ratio", 1.0f), 0.87f);
    EXPECT_TRUE(reopened->getBool("Ad_Gravity_Bottom", false));
    EXPECT_FALSE(reopened->getBool("isAdColonyAdAvailable", true));
}

TEST_F(StoreTest, BoolsReadAsNumbersAndNumbersAsBools) {
    const auto store = Store::open(path_);
    store->setBool("yes", true);
    store->setFloat("some", 0.25f);
    store->setFloat("none", 0.0f);

    EXPECT_EQ(store->getFloat("yes", 7.0f), 1.0f);
    EXPECT_TRUE(store->getBool("some", false));
    EXPECT_FALSE(store->getBool("none", true));
}

TEST_F(StoreTest, AFlushedValueSurvivesACrash) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto store = Store::open(path_);
        store->setFloat("Scale_Ratio", 0.75f);
        store->flush();
        store->setBool("Ad_Gravity_Bottom", true);
        _exit(0);  // no destructors, nothing closed: as if the process were killed
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));

    const auto store = Store::open(path_);

    EXPECT_EQ(store->getFloat("Scale_Ratio", 1.0f), 0.75f);
    EXPECT_TRUE(store->getBool("Ad_Gravity_Bottom", false));
}

TEST_F(StoreTest, TheHostsWritesAreSeenAtOnceAndNeverOverwritten) {
    const auto store = Store::open(path_);
    store->setFloat("Scale_Ratio", 1.0f);
    store->setBool("Ad_Gravity_Bottom", false);
    store->flush();
    HostConnection host(path_);

    ASSERT_TRUE(host.writeBool("Ad_Gravity_Bottom", true));
    EXPECT_TRUE(store->getBool("Ad_Gravity_Bottom", false));
    store->setFloat("Scale_Ratio", 0.9f);
    store->flush();

    EXPECT_EQ(host.read("Scale_Ratio"), static_cast<double>(0.9f));
    EXPECT_EQ(host.read("Ad_Gravity_Bottom"), 1.0);
}

TEST_F(StoreTest, BothConnectionsWritingAtOnceLoseNothing) {
    constexpr int kWrites = 100;
    const auto store = Store::open(path_);
    HostConnection host(path_);
    bool hostWritesSucceeded = true;

    std::thread hostThread([&] {
        for (int i = 0; i < kWrites; ++i) {
            hostWritesSucceeded &= host.writeBool("host-" + std::to_string(i), true);
        }
    });
    for (int i = 0; i < kWrites; ++i) {
        store->setFloat("game-" + std::to_string(i), static_cast<float>(i));
    }
    hostThread.join();
    store->flush();

    EXPECT_TRUE(hostWritesSucceeded);
    const auto reopened = Store::open(path_);
    for (int i = 0; i < kWrites; ++i) {
        EXPECT_TRUE(reopened->getBool("host-" + std::to_string(i), false)) << i;
        EXPECT_EQ(reopened->getFloat("game-" + std::to_string(i), -1.0f), static_cast<float>(i));
    }
}

TEST_F(StoreTest, ASetThatCannotBeWrittenIsKeptAndWrittenByTheNextFlush) {
    const auto store = openCapturingLog();
    float readWhileFull = 0.0f;
    {
        engine::ScopedLogSink scope(log_);
        FileSizeLimit diskFull(0);
        store->setFloat("Scale_Ratio", 0.6f);
        readWhileFull = store->getFloat("Scale_Ratio", 1.0f);
    }
    EXPECT_EQ(readWhileFull, 0.6f);
    EXPECT_EQ(log_.lines().size(), 1u);

    store->flush();

    const auto reopened = Store::open(path_);
    EXPECT_EQ(reopened->getFloat("Scale_Ratio", 1.0f), 0.6f);
}

TEST_F(StoreTest, ACorruptFileIsMovedAsideAndANewStoreBegun) {
    {
        const auto store = Store::open(path_);
        store->setFloat("Scale_Ratio", 0.5f);
    }
    std::string scrambled = readFile(path_);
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
        EXPECT_EQ(store->getFloat("Scale_Ratio", 1.0f), 1.0f);
        EXPECT_TRUE(store->getBool("Ad_Gravity_Bottom", false));
    }
}

TEST_F(StoreTest, EachCorruptFileGetsItsOwnName) {
    writeFile(path_, "first broken file");
    openCapturingLog();
    writeFile(path_, "second broken file");

    openCapturingLog();

    EXPECT_EQ(readFile(path_ + ".corrupt-1"), "first broken file");
    EXPECT_EQ(readFile(path_ + ".corrupt-2"), "second broken file");
}

TEST_F(StoreTest, WithNoWritableFolderTheStoreLivesInMemory) {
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

}  // namespace
