/*
 * Keeps the values a game sets in pending_ until the backend takes them, so that the store can be
 * used before its backend is connected. A set writes at once when there is a connection; otherwise
 * the value waits for flush, for writePending at the end of a frame, or for the destructor. Reads
 * look in pending_ first and so see a value before it is written. A sync that fails is remembered
 * in syncOwed_ and tried again by writePending.
 */
#include "engine/buffered_store.h"

#include <utility>

#include "engine/log.h"

namespace engine {
namespace {

// A backend that is not connected is tried again after this much game time at the earliest,
// when the game asks for no flush before: a try may open a file and read its schema.
constexpr double kSecondsBetweenConnectTries = 1.0;

}  // namespace

// Only the type that `like` holds matters, not its value: 2.5 becomes true for a bool, and true
// becomes 1 for a float.
StoreValue asKindOf(double value, const StoreValue& like) {
    if (std::holds_alternative<bool>(like)) {
        return value != 0.0;
    }
    return static_cast<float>(value);
}

StoreValue asKindOf(const StoreValue& value, const StoreValue& like) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        return asKindOf(*flag ? 1.0 : 0.0, like);
    }
    return asKindOf(static_cast<double>(std::get<float>(value)), like);
}

BufferedStore::BufferedStore(std::unique_ptr<StoreBackend> backend)
    : backend_(std::move(backend)) {}

BufferedStore::~BufferedStore() {
    if (pending_.empty()) {
        return;
    }
    // The last chance to write, so it connects without regard to the time since the last try.
    if (!backend_->connected()) {
        backend_->connect();
    }
    if (backend_->connected()) {
        backend_->closing();
        writePendingValues();
    }
    if (!pending_.empty()) {
        logf(LogLevel::Error, "engine", "store %s: closed without writing %zu pending values",
             backend_->name().c_str(), pending_.size());
    }
}

bool BufferedStore::getBool(const std::string& key, bool fallback) const {
    return std::get<bool>(read(key, fallback));
}

float BufferedStore::getFloat(const std::string& key, float fallback) const {
    return std::get<float>(read(key, fallback));
}

void BufferedStore::setBool(const std::string& key, bool value) {
    set(key, value);
}

void BufferedStore::setFloat(const std::string& key, float value) {
    set(key, value);
}

void BufferedStore::flush() {
    if (!backend_->connected()) {
        // Until the first frame has ended, a connection already under way is left alone and the
        // values stay pending.
        if (backend_->connecting() && !frameEnded_) {
            return;
        }
        connect();
    }
    if (backend_->connected()) {
        writePendingValues();
        sync();
    }
}

void BufferedStore::writePending(float frameSeconds) {
    frameEnded_ = true;
    backend_->frameEnded();
    if (!backend_->connected()) {
        if (frameSeconds > 0.0f) {
            secondsSinceConnectTry_ += static_cast<double>(frameSeconds);
        }
        // Only positive frame times count. At 0.25 s a frame, the fourth frame after a failed try
        // makes the next one.
        if (secondsSinceConnectTry_ < kSecondsBetweenConnectTries) {
            return;
        }
        connect();
        if (!backend_->connected()) {
            return;
        }
    }
    // The write stands first in the condition so that it is tried even when a sync is already
    // owed.
    if (writePendingValues() || syncOwed_) {
        sync();
    }
}

bool BufferedStore::persistent() const {
    return backend_->connected() && pending_.empty() && !syncOwed_;
}

StoreValue BufferedStore::read(const std::string& key, const StoreValue& fallback) const {
    if (const auto found = pending_.find(key); found != pending_.end()) {
        // A value set as the other kind is converted, because std::get in getBool and getFloat
        // throws on a mismatch.
        return asKindOf(found->second, fallback);
    }
    return backend_->tryRead(key, fallback);
}

void BufferedStore::set(const std::string& key, const StoreValue& value) {
    pending_[key] = value;
    if (backend_->connected()) {
        writePendingValues();
    }
}

void BufferedStore::connect() {
    secondsSinceConnectTry_ = 0.0;
    backend_->connect();
}

bool BufferedStore::writePendingValues() {
    if (pending_.empty()) {
        return false;
    }
    const std::size_t before = pending_.size();
    // tryWrite takes what it has written out of pending_. The sizes before and after therefore
    // show whether anything was written, even if the try failed partway.
    const std::optional<std::string> failure = backend_->tryWrite(pending_);
    if (!failure) {
        if (writeFailing_) {
            logf(LogLevel::Info, "engine", "store %s: written again", backend_->name().c_str());
            writeFailing_ = false;
        }
    } else if (!writeFailing_) {
        logf(LogLevel::Error, "engine",
             "store %s: cannot write (%s); %zu values wait for the next flush",
             backend_->name().c_str(), failure->c_str(), pending_.size());
        // Later failures in the same row stay silent; the next success logs once and clears the
        // flag.
        writeFailing_ = true;
    }
    return pending_.size() < before;
}

void BufferedStore::sync() {
    syncOwed_ = !backend_->trySync();
}

}  // namespace engine
