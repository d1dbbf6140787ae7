#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/sqlite_store.h"

namespace {

/// A folder of its own under the system's temporary folder, gone with everything in it after.
class BenchFolder {
  public:
    BenchFolder() : path_(std::filesystem::temp_directory_path() / "tinselfit-store-bench-XXXXXX") {
        std::string pattern = path_.string();
        mkdtemp(pattern.data());
        path_ = pattern;
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// What the game does on every host callback: one set followed by a flush.
void BM_StoreSetAndFlush(benchmark::State& state) {
    const BenchFolder folder;
    const auto store = engine::openSqliteStore(folder.file("UserDefault.sqlite"));
    float value = 0.0f;
    for (auto _ : state) {
        store->setFloat("Scale_Ratio", value);
        store->flush();
        value += 0.001f;
    }
}

BENCHMARK(BM_StoreSetAndFlush)->Unit(benchmark::kMicrosecond);

// The store's part of a frame when the host's file holds a "store" table the game cannot use
// and the given number of megabytes beside it: the values wait in memory.
void BM_StoreFrameBesideAnUnusableTable(benchmark::State& state) {
    const BenchFolder folder;
    const std::string path = folder.file("UserDefault.sqlite");
    sqlite3* host = nullptr;
    sqlite3_open(path.c_str(), &host);
    const std::string rows = std::to_string(state.range(0) * 256);
    sqlite3_exec(host,
                 ("CREATE TABLE store(name TEXT PRIMARY KEY, data BLOB);"
                  "CREATE TABLE host_pictures(id INTEGER PRIMARY KEY, bytes BLOB);"
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  rows + ") INSERT INTO host_pictures(bytes) SELECT randomblob(4096) FROM n;")
                     .c_str(),
                 nullptr, nullptr, nullptr);
    sqlite3_close(host);
    const auto store = engine::openSqliteStore(path);
    store->setFloat("Scale_Ratio", 0.8f);
    for (auto _ : state) {
        store->writePending(1.0f / 60.0f);
    }
}

BENCHMARK(BM_StoreFrameBesideAnUnusableTable)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
