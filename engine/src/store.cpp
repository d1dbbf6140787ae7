#include "engine/store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/log.h"

namespace engine {
namespace {

// Nothing on the drawing thread waits for another connection's lock: a busy file fails at once
// and the values wait for the next flush.
constexpr int kNoWaitMilliseconds = 0;
// Closing is not a frame: it waits this long for a lock to write what is still kept.
constexpr int kClosingWaitMilliseconds = 1000;
// A file that is not open is tried again after this much game time at the earliest, when the
// game asks for no flush before: each try opens the file and reads its schema.
constexpr double kSecondsBetweenOpenTries = 1.0;

// The value column has no type, so SQLite stores a value as it was bound; numberIn sorts the types
// out on reading.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM store WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO store(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

/// A file's device and inode: what stays the same while the file is the same file.
using FileIdentity = std::pair<std::uint64_t, std::uint64_t>;

struct Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    int code = SQLITE_OK;
    std::string message;
    /// What is named "store" in the file does not take the game's statements.
    bool schemaUnusable = false;
    /// The file, once checked whole and found sound.
    std::optional<FileIdentity> checked;
};

int execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Runs a statement that answers with one text row (the pragmas below); "" when it gives none.
int firstText(sqlite3* db, const char* sql, std::string& text) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        const unsigned char* value =
            code == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
        // Copied before the statement is finalized, which frees SQLite's text.
        text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
        code = code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
    }
    sqlite3_finalize(statement);
    return code;
}

std::optional<FileIdentity> identityOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{status.st_dev, status.st_ino};
}

// Reads every page of the file, which takes a while for a large one; a file already found
// sound is not read again.
int checkWhole(sqlite3* db, const std::string& path, const std::optional<FileIdentity>& sound,
               Connection& c) {
    const std::optional<FileIdentity> identity = identityOf(path);
    if (identity && identity == sound) {
        c.checked = identity;
        return SQLITE_OK;
    }
    std::string text;
    const int code = firstText(db, "PRAGMA quick_check", text);
    if (code == SQLITE_OK && text != "ok") {
        c.code = SQLITE_CORRUPT;
        c.message = text;
    } else if (code == SQLITE_OK) {
        c.checked = identity;
    }
    return code;
}

// Opens, switches to the write-ahead log, checks the file unless it is `sound`, and prepares the
// two statements. On failure nothing stays open and `code` and `message` say why.
Connection connect(const std::string& path, const std::optional<FileIdentity>& sound) {
    Connection c;
    std::string text;
    int code =
        sqlite3_open_v2(path.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(c.db, kNoWaitMilliseconds);
        code = firstText(c.db, "PRAGMA journal_mode=WAL", text);
    }
    // FULL: each commit syncs the log, so a value survives a crash of the process or the
    // device once its set returns (about 0.2 ms a commit).
    if (code == SQLITE_OK) {
        code = execute(c.db, "PRAGMA synchronous=FULL");
    }
    if (code == SQLITE_OK) {
        code = checkWhole(c.db, path, sound, c);
    }
    if (code == SQLITE_OK && c.code == SQLITE_OK) {
        code = execute(c.db, kSchema);
        if (code == SQLITE_OK) {
            code = sqlite3_prepare_v2(c.db, kSelect, -1, &c.select, nullptr);
        }
        if (code == SQLITE_OK) {
            code = sqlite3_prepare_v2(c.db, kUpsert, -1, &c.upsert, nullptr);
        }
        // A plain SQL error here is the host's table (or index or view) named "store" not
        // having the game's key and value; a lock, a full disk or corruption have codes of
        // their own.
        c.schemaUnusable = (code & 0xFF) == SQLITE_ERROR;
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

// Does not follow links, so a dangling link counts as a taken name. An error other than not found
// also counts as existing.
bool entryExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

// Failures that say the file itself is bad. A lock held by the host, a full disk, a read-only
// folder or a process out of file descriptors ("unable to open database file") are not the
// file's fault, and moving it aside would lose every value the host and the game had set.
bool fileIsBad(int code) {
    // The low byte is the primary code: the extended code 779 gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Renames the file (with its log) to the first free "PATH.corrupt-N"; the shared-memory index
// is rebuilt from the log, so it is removed.
std::optional<std::string> moveAside(const std::string& path) {
    // Gives up with nullopt when all 1000 names are taken or the rename fails.
    for (int n = 1; n <= 1000; ++n) {
        const std::string aside = path + ".corrupt-" + std::to_string(n);
        if (entryExists(aside)) {
            continue;
        }
        if (std::rename(path.c_str(), aside.c_str()) != 0) {
            return std::nullopt;
        }
        // The log must keep the name of its database: values not yet checkpointed are in it, and
        // the new store must not find it.
        if (entryExists(path + "-wal")) {
            std::rename((path + "-wal").c_str(), (aside + "-wal").c_str());
        }
        std::remove((path + "-shm").c_str());
        return aside;
    }
    return std::nullopt;
}

// Text is accepted too: "true" is 1 and "0.5" is 0.5, but "12px" and "" give nothing, because
// strtod must use at least one character and reach the end. Null and blob values also give
// nothing, so callers use their fallback.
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

// Returns a store even if the file cannot be opened; set values then stay in memory until a later
// flush connects.
std::unique_ptr<Store> Store::open(const std::string& path) {
    std::unique_ptr<Store> store(new Store(path));
    store->connectToFile();
    return store;
}

Store::Store(std::string path) : path_(std::move(path)) {}

Store::~Store() {
    if (!kept_.empty()) {
        if (db_ == nullptr) {
            connectToFile();
        }
        if (db_ != nullptr) {
            // Set after connecting, because connect puts the timeout back to none.
            sqlite3_busy_timeout(db_, kClosingWaitMilliseconds);
        }
        writeKeptValues();
        if (!kept_.empty()) {
            logf(LogLevel::Error, "engine", "store %s: closed without writing %zu kept keys",
                 path_.c_str(), kept_.size());
        }
    }
    disconnect();
}

void Store::connectToFile() {
    secondsSinceOpenTry_ = 0.0;
    Connection c = connect(path_, checkedFile_);
    if (c.db == nullptr && entryExists(path_) && fileIsBad(c.code)) {
        const std::string reason = c.message;
        if (const std::optional<std::string> aside = moveAside(path_)) {
            logf(LogLevel::Warn, "engine",
                 "store %s cannot be read (%s); moved it to %s and began a new store",
                 path_.c_str(), reason.c_str(), aside->c_str());
            c = connect(path_, checkedFile_);
        }
    }
    if (c.checked) {
        checkedFile_ = c.checked;
    }
    if (c.db == nullptr) {
        reportUnopened(c.schemaUnusable, c.message);
        return;
    }
    if (openFailing_ || schemaUnusable_) {
        logf(LogLevel::Info, "engine", "store %s is open again", path_.c_str());
        openFailing_ = false;
        schemaUnusable_ = false;
    }
    db_ = c.db;
    select_ = c.select;
    upsert_ = c.upsert;
}

void Store::reportUnopened(bool schemaUnusable, const std::string& reason) {
    bool& reported = schemaUnusable ? schemaUnusable_ : openFailing_;
    if (reported) {
        return;
    }
    reported = true;
    if (schemaUnusable) {
        logf(LogLevel::Error, "engine",
             "store %s: the game cannot use its store table (%s); the game leaves it as "
             "it is and keeps its values in memory",
             path_.c_str(), reason.c_str());
    } else {
        logf(LogLevel::Error, "engine",
             "store %s cannot be opened (%s); the game runs on defaults and tries again at the "
             "next flush",
             path_.c_str(), reason.c_str());
    }
}

void Store::disconnect() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    select_ = nullptr;
    upsert_ = nullptr;
}

// Any number but 0 is true, so a stored 0.5 reads as true.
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
    if (db_ == nullptr) {
        connectToFile();
    }
    writeKeptValues();
    if (db_ != nullptr) {
        // Passive: copies what it can from the log into the database file without waiting for
        // other connections.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

void Store::writeKept(float frameSeconds) {
    if (db_ == nullptr && frameSeconds > 0.0f) {
        secondsSinceOpenTry_ += static_cast<double>(frameSeconds);
    }
    if (kept_.empty()) {
        return;
    }
    if (db_ == nullptr) {
        if (secondsSinceOpenTry_ < kSecondsBetweenOpenTries) {
            return;
        }
        connectToFile();
    }
    writeKeptValues();
}

std::optional<double> Store::read(const std::string& key) const {
    if (const auto it = kept_.find(key); it != kept_.end()) {
        return std::visit([](auto v) { return static_cast<double>(v); }, it->second);
    }
    if (select_ == nullptr) {
        return std::nullopt;
    }
    // SQLITE_STATIC makes no copy, so key must stay unchanged until the bindings are cleared
    // below.
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int code = sqlite3_step(select_);
    std::optional<double> number = code == SQLITE_ROW ? numberIn(select_) : std::nullopt;
    // SQLITE_DONE means that the key has no row, which is no failure.
    const bool failed = code != SQLITE_ROW && code != SQLITE_DONE;
    if (failed && !readFailing_) {
        logf(LogLevel::Error, "engine", "store %s: cannot read %s (%s); using its default",
             path_.c_str(), key.c_str(), sqlite3_errmsg(db_));
    }
    readFailing_ = failed;
    // Reset only after the number is read out, as it ends the row; left open, the statement would
    // hold a read transaction and could keep the log from being fully checkpointed.
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return number;
}

void Store::writeKeptValues() {
    if (kept_.empty() || db_ == nullptr) {
        return;
    }
    const std::optional<std::string> failure = writeAll();
    if (!failure) {
        kept_.clear();
        if (writeFailing_) {
            logf(LogLevel::Info, "engine", "store %s: written again", path_.c_str());
            writeFailing_ = false;
        }
        return;
    }
    if (!writeFailing_) {
        logf(LogLevel::Error, "engine",
             "store %s: cannot write (%s); %zu values wait for the next flush", path_.c_str(),
             failure->c_str(), kept_.size());
        writeFailing_ = true;
    }
}

// All values go in or none do. Returns the reason for a failure, or nullopt on success.
std::optional<std::string> Store::writeAll() {
    // IMMEDIATE takes the write lock at once, so another writer's lock fails here, before any row
    // is written.
    int code = execute(db_, "BEGIN IMMEDIATE");
    for (auto it = kept_.begin(); code == SQLITE_OK && it != kept_.end(); ++it) {
        const std::string& key = it->first;
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const bool* flag = std::get_if<bool>(&it->second)) {
            sqlite3_bind_int(upsert_, 2, *flag ? 1 : 0);
        } else {
            sqlite3_bind_double(upsert_, 2, static_cast<double>(std::get<float>(it->second)));
        }
        code = sqlite3_step(upsert_) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_);
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
    }
    if (code == SQLITE_OK) {
        code = execute(db_, "COMMIT");
    }
    if (code == SQLITE_OK) {
        return std::nullopt;
    }
    // Taken before the rollback, which would replace the message.
    std::string reason = sqlite3_errmsg(db_);
    // Autocommit is on again if BEGIN failed or SQLite already rolled back, and then there is
    // nothing to undo.
    if (sqlite3_get_autocommit(db_) == 0) {
        execute(db_, "ROLLBACK");
    }
    return reason;
}

// A second value for a key replaces the first, so only the newest is written. Earlier values that
// failed are retried along with it.
void Store::set(const std::string& key, const Value& value) {
    kept_[key] = value;
    writeKeptValues();
}

}  // namespace engine
