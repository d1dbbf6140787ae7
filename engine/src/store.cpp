#include "engine/store.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/log.h"

namespace engine {
namespace {

// How long a set waits for the host's connection to finish its own write.
constexpr int kBusyTimeoutMilliseconds = 2000;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM store WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO store(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

struct Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    int code = SQLITE_OK;
    std::string message;
};

// Runs a statement that answers with one text row (the pragmas below); "" when it gives none.
int firstText(sqlite3* db, const char* sql, std::string& text) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        const unsigned char* value =
            code == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
        text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
        code = code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
    }
    sqlite3_finalize(statement);
    return code;
}

// Opens, switches to the write-ahead log, checks the file and prepares the two statements.
// On failure nothing stays open and `code` and `message` say why.
Connection connect(const std::string& path) {
    Connection c;
    std::string text;
    int code =
        sqlite3_open_v2(path.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(c.db, kBusyTimeoutMilliseconds);
        code = firstText(c.db, "PRAGMA journal_mode=WAL", text);
    }
    // FULL: each commit syncs the log, so a value survives a crash of the process or the
    // device once its set returns (about 0.2 ms a commit).
    if (code == SQLITE_OK) {
        code = sqlite3_exec(c.db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    if (code == SQLITE_OK) {
        code = firstText(c.db, "PRAGMA quick_check", text);
        if (code == SQLITE_OK && text != "ok") {
            c.code = SQLITE_CORRUPT;
            c.message = text;
        }
    }
    if (code == SQLITE_OK && c.code == SQLITE_OK) {
        code = sqlite3_exec(c.db, kSchema, nullptr, nullptr, nullptr);
    }
    if (code == SQLITE_OK && c.code == SQLITE_OK) {
        code = sqlite3_prepare_v2(c.db, kSelect, -1, &c.select, nullptr);
    }
    if (code == SQLITE_OK && c.code == SQLITE_OK) {
        code = sqlite3_prepare_v2(c.db, kUpsert, -1, &c.upsert, nullptr);
    }
    if (code == SQLITE_OK && c.code == SQLITE_OK) {
        return c;
    }
    if (c.code == SQLITE_OK) {
        c.code = code;
        c.message = c.db != nullptr ? sqlite3_errmsg(c.db) : sqlite3_errstr(code);
    }
    sqlite3_finalize(c.select);
    sqlite3_finalize(c.upsert);
    sqlite3_close_v2(c.db);
    c.db = nullptr;
    c.select = nullptr;
    c.upsert = nullptr;
    return c;
}

bool entryExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

// Failures that say the file itself is bad. A lock held by the host, a full disk or a
// read-only folder are not the file's fault, and moving it aside would lose the host's data.
bool fileIsBad(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_CANTOPEN;
}

// Renames the file (with its log) to the first free "PATH.corrupt-N"; the shared-memory index
// is rebuilt from the log, so it is removed.
std::optional<std::string> moveAside(const std::string& path) {
    for (int n = 1; n <= 1000; ++n) {
        const std::string aside = path + ".corrupt-" + std::to_string(n);
        if (entryExists(aside)) {
            continue;
        }
        if (std::rename(path.c_str(), aside.c_str()) != 0) {
            return std::nullopt;
        }
        if (entryExists(path + "-wal")) {
            std::rename((path + "-wal").c_str(), (aside + "-wal").c_str());
        }
        std::remove((path + "-shm").c_str());
        return aside;
    }
    return std::nullopt;
}

std::optional<double> numberIn(sqlite3_stmt* statement) {
    switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_INTEGER:
            return static_cast<double>(sqlite3_column_int64(statement, 0));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, 0);
        case SQLITE_TEXT: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            if (std::strcmp(text, "true") == 0) {
                return 1.0;
            }
            if (std::strcmp(text, "false") == 0) {
                return 0.0;
            }
            char* end = nullptr;
            const double number = std::strtod(text, &end);
            return end != text && *end == '\0' ? std::optional(number) : std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<Store> Store::open(const std::string& path) {
    Connection c = connect(path);
    if (c.db == nullptr && entryExists(path) && fileIsBad(c.code)) {
        const std::string reason = c.message;
        if (const std::optional<std::string> aside = moveAside(path)) {
            logf(LogLevel::Warn, "engine",
                 "store %s cannot be read (%s); moved it to %s and began a new store", path.c_str(),
                 reason.c_str(), aside->c_str());
            c = connect(path);
        }
    }
    if (c.db != nullptr) {
        return std::unique_ptr<Store>(new Store(c.db, c.select, c.upsert, path, true));
    }
    logf(LogLevel::Error, "engine",
         "store %s cannot be opened (%s); values last only until the game closes", path.c_str(),
         c.message.c_str());
    c = connect(":memory:");
    return std::unique_ptr<Store>(new Store(c.db, c.select, c.upsert, path, false));
}

Store::Store(sqlite3* db, sqlite3_stmt* select, sqlite3_stmt* upsert, std::string path,
             bool persistent)
    : db_(db), select_(select), upsert_(upsert), path_(std::move(path)), persistent_(persistent) {}

Store::~Store() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_close_v2(db_);
}

bool Store::getBool(const std::string& key, bool fallback) const {
    const std::optional<double> number = read(key);
    return number ? *number != 0.0 : fallback;
}

float Store::getFloat(const std::string& key, float fallback) const {
    const std::optional<double> number = read(key);
    return number ? static_cast<float>(*number) : fallback;
}

void Store::setBool(const std::string& key, bool value) {
    set(key, value);
}

void Store::setFloat(const std::string& key, float value) {
    set(key, value);
}

void Store::flush() {
    for (auto it = unwritten_.begin(); it != unwritten_.end();) {
        it = write(it->first, it->second) ? unwritten_.erase(it) : std::next(it);
    }
    if (db_ != nullptr && persistent_) {
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

std::optional<double> Store::read(const std::string& key) const {
    if (const auto it = unwritten_.find(key); it != unwritten_.end()) {
        return std::visit([](auto v) { return static_cast<double>(v); }, it->second);
    }
    if (select_ == nullptr) {
        return std::nullopt;
    }
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int code = sqlite3_step(select_);
    std::optional<double> number = code == SQLITE_ROW ? numberIn(select_) : std::nullopt;
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        logf(LogLevel::Error, "engine", "store %s: cannot read %s (%s)", path_.c_str(), key.c_str(),
             sqlite3_errmsg(db_));
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return number;
}

bool Store::write(const std::string& key, const Value& value) {
    if (upsert_ == nullptr) {
        return false;
    }
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const bool* flag = std::get_if<bool>(&value)) {
        sqlite3_bind_int(upsert_, 2, *flag ? 1 : 0);
    } else {
        sqlite3_bind_double(upsert_, 2, static_cast<double>(std::get<float>(value)));
    }
    const int code = sqlite3_step(upsert_);
    if (code != SQLITE_DONE) {
        logf(LogLevel::Error, "engine", "store %s: cannot write %s (%s); kept for the next flush",
             path_.c_str(), key.c_str(), sqlite3_errmsg(db_));
    }
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return code == SQLITE_DONE;
}

void Store::set(const std::string& key, const Value& value) {
    if (write(key, value)) {
        unwritten_.erase(key);
    } else {
        unwritten_[key] = value;
    }
}

}  // namespace engine
