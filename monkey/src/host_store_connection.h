#pragma once

#include <string>

struct sqlite3;

namespace monkey {

/// The host's own connection to the game's store file, as a host that keeps its settings there
/// would have: it writes keys, and sometimes holds its write transaction open across frames.
class HostStoreConnection {
  public:
    explicit HostStoreConnection(std::string path) : path_(std::move(path)) {}
    ~HostStoreConnection();
    HostStoreConnection(const HostStoreConnection&) = delete;
    HostStoreConnection& operator=(const HostStoreConnection&) = delete;

    /// Writes `key` at once, or inside the held transaction. False when the file refused it.
    bool write(const std::string& key, bool value);
    /// Begins a write transaction that lasts until `release()`; false when it cannot.
    bool hold();
    void release();
    bool holding() const { return holding_; }

  private:
    bool open();

    std::string path_;
    sqlite3* db_ = nullptr;
    bool holding_ = false;
};

}  // namespace monkey
