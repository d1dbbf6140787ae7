#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The persistent key-value store: one SQLite file in the writable folder, shared with the
/// host, which may keep its own connection and write its own keys at any time. A set is
/// written at once when the file is free and is durable when it returns; reads ask the file, so
/// the host's writes are seen. Nothing here waits for a lock: a set that finds the file locked,
/// full or not open is kept in memory, read back from there, and written by a later flush. Used
/// from one thread.
class Store final : public KeyValueStore {
  public:
    /// Opens or creates the store. Never null. A corrupt file is moved aside to
    /// "PATH.corrupt-N" with a warning and a new store begun; a file that cannot be opened for
    /// any other reason (a lock, no file descriptors, a full disk, no folder) is left as it is,
    /// the game runs on defaults and its sets, and every flush tries to open it again. So is a
    /// file whose "store" table the game cannot use (other columns, no unique key, a view): the
    /// host's table is never changed, the game's values live in memory and one line says so.
    /// The whole file is checked for corruption once per file (device and inode), not at every
    /// try.
    static std::unique_ptr<Store> open(const std::string& path);
    /// Makes one last try, waiting a little for a lock, to write what is still kept.
    ~Store() override;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// The value, or `fallback` when the key is missing or holds no usable value. A number
    /// reads as a bool by being nonzero; a bool reads as 0 or 1.
    bool getBool(const std::string& key, bool fallback) const override;
    float getFloat(const std::string& key, float fallback) const override;
    void setBool(const std::string& key, bool value) override;
    void setFloat(const std::string& key, float value) override;
    /// Opens the file if it could not be opened yet, writes what earlier sets could not, and
    /// folds the write-ahead log into the file.
    void flush() override;
    /// Writes what is kept, when anything is; nothing otherwise. Cheap, so the game calls it
    /// every frame and kept values reach the file as soon as it is free. A file that is not
    /// open is tried again once a second of the frames' game time, not at every frame.
    void writeKept(float frameSeconds) override;

    /// True while the file is open; false while the game runs on defaults.
    bool persistent() const override { return db_ != nullptr; }

  private:
    using Value = std::variant<bool, float>;
    /// A file's device and inode.
    using FileIdentity = std::pair<std::uint64_t, std::uint64_t>;

    explicit Store(std::string path);
    /// Opens the file, moving a corrupt one aside; logs each kind of failure once until it
    /// opens.
    void connectToFile();
    void reportUnopened(bool schemaUnusable, const std::string& reason);
    void disconnect();
    /// The value as a number (a bool as 0 or 1), from the kept sets or else the file.
    std::optional<double> read(const std::string& key) const;
    /// Writes every kept set in one transaction; logs a failure once until a write succeeds.
    void writeKeptValues();
    /// Why the kept sets could not be written, or nothing when they were.
    std::optional<std::string> writeAll();
    void set(const std::string& key, const Value& value);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    /// Sets not written yet; newer than the file, so reads look here first.
    std::map<std::string, Value> kept_;
    /// The file last checked whole and found sound, as its device and inode.
    std::optional<FileIdentity> checkedFile_;
    /// Game time since the last try to open the file.
    double secondsSinceOpenTry_ = 0.0;
    bool openFailing_ = false;
    bool schemaUnusable_ = false;
    bool writeFailing_ = false;
    mutable bool readFailing_ = false;
};

}  // namespace engine
