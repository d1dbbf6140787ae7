/*
 * Writes boolean keys to an SQLite store over a connection opened on first use and kept until
 * destruction. After hold(), writes join one open transaction, which release() commits.
 */
#include "host_store_connection.h"

#include <sqlite3.h>

namespace monkey {

HostStoreConnection::~HostStoreConnection() {
    // Commits first, because closing the connection would roll an open transaction back.
    release();
    sqlite3_close_v2(db_);
}

bool HostStoreConnection::open() {
    if (db_ != nullptr) {
        return true;
    }
    // Only a store the game has made: the host never creates the file itself.
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, so it is closed; the null pointer
        // lets the next call try again.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    return true;
}

bool HostStoreConnection::write(const std::string& key, bool value) {
    if (!open()) {
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO store(key, value) VALUES(?1, ?2)", -1,
                       &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 2, value ? 1 : 0);
    const bool written = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return written;
}

bool HostStoreConnection::hold() {
    if (holding_ || !open()) {
        return holding_;
    }
    // IMMEDIATE asks for the write lock now, so a store locked by another writer fails here.
    holding_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    return holding_;
}

void HostStoreConnection::release() {
    if (holding_) {
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        holding_ = false;
    }
}

}  // namespace monkey
