#pragma once

#include <memory>
#include <string>

namespace engine {

/// The game's persistent keys and values, shared with the host. Each platform keeps them its
/// own way (a SQLite file, the browser's storage); the game sees only this. Used from one
/// thread.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    /// The value, or `fallback` when the key is missing or holds no usable value. A number
    /// reads as a bool by being nonzero; a bool reads as 0 or 1.
    virtual bool getBool(const std::string& key, bool fallback) const = 0;
    virtual float getFloat(const std::string& key, float fallback) const = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    /// Writes what an earlier set could not.
    virtual void flush() = 0;
    /// Writes what is kept, when anything is; cheap enough for every frame. `frameSeconds` is
    /// the game time that the frame just run stepped, by which a store paces its retries.
    virtual void writeKept(float frameSeconds) = 0;
    /// False while the values live only in memory.
    virtual bool persistent() const = 0;
};

/// The platform's store, kept under `path` in the writable folder where the platform stores
/// files (the browser's store ignores it). Never null.
std::unique_ptr<KeyValueStore> openPlatformStore(const std::string& path);

}  // namespace engine
