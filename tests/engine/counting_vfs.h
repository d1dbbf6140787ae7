#pragma once

#include <sqlite3.h>

#include <cstdint>

namespace engine::testing {

/// SQLite's default file layer with counts of what happens to database files (not their logs),
/// made the default while the object lives: how many times one was opened and how many bytes
/// were read from them. Connections opened while it lives must be closed before it goes.
class CountingVfs {
  public:
    CountingVfs();
    ~CountingVfs();
    CountingVfs(const CountingVfs&) = delete;
    CountingVfs& operator=(const CountingVfs&) = delete;

    int databaseOpens() const;
    std::int64_t databaseBytesRead() const;

  private:
    sqlite3_vfs vfs_{};
};

}  // namespace engine::testing
