#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>

namespace engine::testing {

/// The host's own connection to the store's file, as an app's Java side would keep it.
class HostConnection {
  public:
    explicit HostConnection(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_busy_timeout(db_, 5000);
    }
    ~HostConnection() { sqlite3_close_v2(db_); }
    HostConnection(const HostConnection&) = delete;
    HostConnection& operator=(const HostConnection&) = delete;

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

    /// Runs `sql` and says whether it succeeded.
    bool run(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    std::optional<double> read(const std::string& key) {
        return number("SELECT value FROM store WHERE key = ?1", key);
    }

    /// The first column of the first row `sql` gives, with `argument` bound to ?1.
    std::optional<double> number(const std::string& sql, const std::string& argument = "") {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, argument.c_str(), -1, SQLITE_TRANSIENT);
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

}  // namespace engine::testing
