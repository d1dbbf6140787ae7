#pragma once

#include <string>

namespace engine {

/// The game's persistent keys and values, shared with the host. Each platform stores them its
/// own way (a SQLite file, the host's preferences, the browser's storage); the game sees only
/// this. Used from one thread.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    /// The value, or `fallback` when the key is missing or holds no usable value. A number
    /// reads as a bool by being nonzero; a bool reads as 0 or 1.
    virtual bool getBool(const std::string& key, bool fallback) const = 0;
    virtual float getFloat(const std::string& key, float fallback) const = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    /// Writes what an earlier set could not, and makes what is written durable.
    virtual void flush() = 0;
    /// Writes the pending values, when there are any; cheap enough for every frame.
    /// `frameSeconds` is the game time that the frame just run stepped, by which a store paces
    /// its retries.
    virtual void writePending(float frameSeconds) = 0;
    /// False while some value lives only in memory.
    virtual bool persistent() const = 0;
};

}  // namespace engine
