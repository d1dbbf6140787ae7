#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// A value of the store: the game stores bools and floats.
using StoreValue = std::variant<bool, float>;
/// Values set but not written yet, by key.
using PendingValues = std::map<std::string, StoreValue>;

/// `value` as the kind of `like`: a number is a bool by being nonzero, a bool is 0 or 1.
StoreValue asKindOf(double value, const StoreValue& like);
StoreValue asKindOf(const StoreValue& value, const StoreValue& like);

/// Where a store's values live (a SQLite file, the host's preferences, the browser's storage),
/// as a BufferedStore sees it: tries to read and tries to write, which may fail, and no policy
/// of what to do then. Used from one thread.
class StoreBackend {
  public:
    virtual ~StoreBackend() = default;

    /// What the log calls this store (its file, or the host's class).
    virtual std::string name() const = 0;
    /// The value in the kind of `fallback`, or `fallback` when the key is missing, holds no
    /// usable value or cannot be read.
    virtual StoreValue tryRead(const std::string& key, const StoreValue& fallback) = 0;
    /// Writes what it can of `pending`, removing each value it wrote; why some are left, or
    /// nothing when none is.
    virtual std::optional<std::string> tryWrite(PendingValues& pending) = 0;
    /// Asks that what was written survive the process; false when that was refused.
    virtual bool trySync() { return true; }

    /// False while nothing can be read or written at all (a file not open).
    virtual bool connected() { return true; }
    /// True while a try to connect is put off or runs on a worker: `connect` would wait for it.
    virtual bool connecting() const { return false; }
    /// Tries to connect when not connected, which may take a while; waits for a try that is
    /// already running.
    virtual void connect() {}
    /// The store closes: its last write may wait a little for the backend.
    virtual void closing() {}
    /// A frame has ended: a backend may begin there what it put off from the launch.
    virtual void frameEnded() {}
};

}  // namespace engine
