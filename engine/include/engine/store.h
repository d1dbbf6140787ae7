#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The persistent key-value store: one SQLite file in the writable folder, shared with the
/// host, which may keep its own connection and write its own keys at any time. Every set is
/// written at once and is durable when it returns; reads always ask the file, so the host's
/// writes are seen. Used from one thread.
class Store {
  public:
    /// Opens or creates the store. Never null: a corrupt or unreadable file is moved aside to
    /// "PATH.corrupt-N" with a warning and a new store begun; when no file can be made at all,
    /// the store lives in memory for this run, with an error line.
    static std::unique_ptr<Store> open(const std::string& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// The value, or `fallback` when the key is missing or holds no usable value. A number
    /// reads as a bool by being nonzero; a bool reads as 0 or 1.
    bool getBool(const std::string& key, bool fallback) const;
    float getFloat(const std::string& key, float fallback) const;
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);
    /// Writes what an earlier set could not (a full disk, a lock held too long) and folds the
    /// write-ahead log into the file.
    void flush();

    /// False for the in-memory stand-in.
    bool persistent() const { return persistent_; }

  private:
    using Value = std::variant<bool, float>;

    Store(sqlite3* db, sqlite3_stmt* select, sqlite3_stmt* upsert, std::string path,
          bool persistent);
    /// The value as a number (a bool as 0 or 1), from the unwritten sets or else the file.
    std::optional<double> read(const std::string& key) const;
    bool write(const std::string& key, const Value& value);
    void set(const std::string& key, const Value& value);

    sqlite3* db_;
    sqlite3_stmt* select_;
    sqlite3_stmt* upsert_;
    std::string path_;
    bool persistent_;
    /// Sets that could not be written yet; newer than the file, so reads look here first.
    std::map<std::string, Value> unwritten_;
};

}  // namespace engine
