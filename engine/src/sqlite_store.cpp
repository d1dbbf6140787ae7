#include "engine/sqlite_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {

// Nothing on the drawing thread waits for another connection's lock: a busy file fails at once
// and the values wait for the next flush.
constexpr int kNoWaitMilliseconds = 0;
// Closing is not a frame: it waits this long for a lock to write what is still pending.
constexpr int kClosingWaitMilliseconds = 1000;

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

void close(Connection& c) {
    sqlite3_finalize(c.select);
    sqlite3_finalize(c.upsert);
    sqlite3_close_v2(c.db);
    c.db = nullptr;
    c.select = nullptr;
    c.upsert = nullptr;
}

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
    close(c);
    return c;
}

bool entryExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

// Failures that say the file itself is bad. A lock held by the host, a full disk, a read-only
// folder or a process out of file descriptors ("unable to open database file") are not the
// file's fault, and moving it aside would lose every value the host and the game had set.
bool fileIsBad(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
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

/// What one try to open the file met: the connection, or why there is none, and a corrupt file
/// moved aside on the way. Made without logging, so that a worker can make it.
struct OpenAttempt {
    Connection connection;
    std::string corruptReason;
    std::optional<std::string> movedTo;
};

OpenAttempt openFile(const std::string& path, const std::optional<FileIdentity>& sound) {
    OpenAttempt attempt{connect(path, sound), {}, {}};
    Connection& c = attempt.connection;
    if (c.db == nullptr && entryExists(path) && fileIsBad(c.code)) {
        attempt.corruptReason = c.message;
        attempt.movedTo = moveAside(path);
        if (attempt.movedTo) {
            c = connect(path, sound);
        }
    }
    return attempt;
}

class SqliteBackend final : public StoreBackend {
  public:
    explicit SqliteBackend(std::string path) : path_(std::move(path)) {
        adopt(openFile(path_, checkedFile_));
    }

    SqliteBackend(std::string path, StoreTakeUp takeUp)
        : path_(std::move(path)), takeUp_(takeUp), openingPutOff_(true) {}

    ~SqliteBackend() override {
        if (opening_.valid()) {
            OpenAttempt unused = opening_.get();
            close(unused.connection);
        }
        close(connection_);
    }

    SqliteBackend(const SqliteBackend&) = delete;
    SqliteBackend& operator=(const SqliteBackend&) = delete;

    std::string name() const override { return path_; }

    StoreValue tryRead(const std::string& key, const StoreValue& fallback) override {
        if (connecting()) {
            connect();
        }
        sqlite3_stmt* select = connection_.select;
        if (select == nullptr) {
            return fallback;
        }
        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const int code = sqlite3_step(select);
        const std::optional<double> number = code == SQLITE_ROW ? numberIn(select) : std::nullopt;
        const bool failed = code != SQLITE_ROW && code != SQLITE_DONE;
        if (failed && !readFailing_) {
            logf(LogLevel::Error, "engine", "store %s: cannot read %s (%s); using its default",
                 path_.c_str(), key.c_str(), sqlite3_errmsg(connection_.db));
        }
        readFailing_ = failed;
        sqlite3_reset(select);
        sqlite3_clear_bindings(select);
        return number ? asKindOf(*number, fallback) : fallback;
    }

    // Every pending value in one transaction: all are written, or none.
    std::optional<std::string> tryWrite(PendingValues& pending) override {
        sqlite3* db = connection_.db;
        sqlite3_stmt* upsert = connection_.upsert;
        if (db == nullptr) {
            return "not open";
        }
        int code = execute(db, "BEGIN IMMEDIATE");
        for (auto it = pending.begin(); code == SQLITE_OK && it != pending.end(); ++it) {
            const std::string& key = it->first;
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (const bool* flag = std::get_if<bool>(&it->second)) {
                sqlite3_bind_int(upsert, 2, *flag ? 1 : 0);
            } else {
                sqlite3_bind_double(upsert, 2, static_cast<double>(std::get<float>(it->second)));
            }
            code = sqlite3_step(upsert) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
            sqlite3_reset(upsert);
            sqlite3_clear_bindings(upsert);
        }
        if (code == SQLITE_OK) {
            code = execute(db, "COMMIT");
        }
        if (code == SQLITE_OK) {
            pending.clear();
            return std::nullopt;
        }
        // Taken before the rollback, which would replace the message.
        std::string reason = sqlite3_errmsg(db);
        if (sqlite3_get_autocommit(db) == 0) {
            execute(db, "ROLLBACK");
        }
        return reason;
    }

    // Each commit is durable already; this folds the write-ahead log into the file.
    bool trySync() override {
        sqlite3_wal_checkpoint_v2(connection_.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                  nullptr);
        return true;
    }

    bool connected() override {
        if (opening_.valid() && takeUp_ == StoreTakeUp::WhenDone &&
            opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            adopt(opening_.get());
        }
        return connection_.db != nullptr;
    }

    bool connecting() const override { return openingPutOff_ || opening_.valid(); }

    void connect() override {
        openingPutOff_ = false;
        if (opening_.valid()) {
            adopt(opening_.get());
        } else if (connection_.db == nullptr) {
            adopt(openFile(path_, checkedFile_));
        }
    }

    // The first frame has been drawn: the opening begins on a worker, off the frames' way.
    void frameEnded() override {
        if (!openingPutOff_) {
            return;
        }
        openingPutOff_ = false;
        try {
            opening_ = std::async(std::launch::async,
                                  [path = path_] { return openFile(path, std::nullopt); });
        } catch (const std::system_error&) {
            adopt(openFile(path_, checkedFile_));
        }
    }

    void closing() override { sqlite3_busy_timeout(connection_.db, kClosingWaitMilliseconds); }

  private:
    /// Takes the connection an opening made, and logs what it met: each kind of failure once
    /// until the file opens.
    void adopt(OpenAttempt attempt) {
        if (attempt.movedTo) {
            logf(LogLevel::Warn, "engine",
                 "store %s cannot be read (%s); moved it to %s and began a new store",
                 path_.c_str(), attempt.corruptReason.c_str(), attempt.movedTo->c_str());
        }
        Connection& c = attempt.connection;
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
        connection_ = c;
    }

    void reportUnopened(bool schemaUnusable, const std::string& reason) {
        bool& reported = schemaUnusable ? schemaUnusable_ : openFailing_;
        if (reported) {
            return;
        }
        reported = true;
        if (schemaUnusable) {
            logf(LogLevel::Error, "engine",
                 "store %s: the game cannot use its store table (%s); the game leaves it as "
                 "it is and its values stay pending in memory",
                 path_.c_str(), reason.c_str());
        } else {
            logf(LogLevel::Error, "engine",
                 "store %s cannot be opened (%s); the game runs on defaults and tries again at "
                 "the next flush",
                 path_.c_str(), reason.c_str());
        }
    }

    std::string path_;
    StoreTakeUp takeUp_ = StoreTakeUp::AtFixedPoints;
    /// The first opening is put off until the first frame has ended, unless something needs
    /// the file before.
    bool openingPutOff_ = false;
    /// The first opening, while it runs on a worker or waits to be taken up.
    std::future<OpenAttempt> opening_;
    Connection connection_;
    /// The file last checked whole and found sound, as its device and inode.
    std::optional<FileIdentity> checkedFile_;
    bool openFailing_ = false;
    bool schemaUnusable_ = false;
    bool readFailing_ = false;
};

}  // namespace

std::unique_ptr<BufferedStore> openSqliteStore(const std::string& path) {
    return std::make_unique<BufferedStore>(std::make_unique<SqliteBackend>(path));
}

std::unique_ptr<BufferedStore> openSqliteStoreInBackground(const std::string& path,
                                                           StoreTakeUp takeUp) {
    return std::make_unique<BufferedStore>(std::make_unique<SqliteBackend>(path, takeUp));
}

}  // namespace engine
