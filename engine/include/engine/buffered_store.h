#pragma once

#include <memory>
#include <string>

#include "engine/key_value_store.h"
#include "engine/store_backend.h"

namespace engine {

/// The store every platform uses, over its own backend: a set is written at once when the
/// backend takes it; one it refuses is pending, read back from memory (so it reads newer than
/// the backend) and written again at every flush and every frame's writePending. A backend
/// that is not connected is tried again at a flush and, at the frames, once a second of game
/// time. Each kind of failure is logged once until it ends. Used from one thread.
class BufferedStore final : public KeyValueStore {
  public:
    explicit BufferedStore(std::unique_ptr<StoreBackend> backend);
    /// Makes one last try, which the backend may let wait a little, to write what is pending.
    ~BufferedStore() override;
    BufferedStore(const BufferedStore&) = delete;
    BufferedStore& operator=(const BufferedStore&) = delete;

    bool getBool(const std::string& key, bool fallback) const override;
    float getFloat(const std::string& key, float fallback) const override;
    void setBool(const std::string& key, bool value) override;
    void setFloat(const std::string& key, float value) override;
    /// Connects if need be, writes what is pending and asks the backend to make it durable. A
    /// backend still connecting on a worker is waited for, except before the first frame has
    /// ended: the launch's own flushes leave their values pending until it is connected.
    void flush() override;
    /// Writes what is pending, and asks again for a durability the backend refused. Values
    /// written here had been flushed by the game, so they are made durable at once.
    void writePending(float frameSeconds) override;
    /// False while the backend is not connected, some value is pending, or the backend refused
    /// to make what it took durable.
    bool persistent() const override;

  private:
    StoreValue read(const std::string& key, const StoreValue& fallback) const;
    void set(const std::string& key, const StoreValue& value);
    void connect();
    /// True when it wrote at least one value; logs a failure once until a write succeeds.
    bool writePendingValues();
    void sync();

    std::unique_ptr<StoreBackend> backend_;
    PendingValues pending_;
    /// Game time since the last try to connect.
    double secondsSinceConnectTry_ = 0.0;
    bool frameEnded_ = false;
    bool writeFailing_ = false;
    /// The backend refused the last sync: what it took may live in its memory only.
    bool syncOwed_ = false;
};

}  // namespace engine
