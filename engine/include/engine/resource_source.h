#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// What a read gave: the bytes, or why there are none.
struct ResourceBytes {
    std::vector<std::uint8_t> bytes;
    /// Empty when the bytes were read; else why not, for a log line ("not found",
    /// "not a regular file", "larger than 16777216 bytes", ...).
    std::string problem;

    bool ok() const { return problem.empty(); }
};

/// How much of a resource a reader wants.
enum class ReadPart {
    /// All of it; one larger than the most asked for is refused.
    Whole,
    /// Its first bytes, up to the most asked for; a shorter one gives what it has.
    Start,
};

/// Where the game's pictures, sounds and particle descriptions come from, by their names
/// relative to the pack ("button.mp3", "particles/snow.plist"): a folder of files, or the
/// app's package read through the host. Names that are absolute or climb out of the pack with
/// ".." are refused by every source.
class ResourceSource {
  public:
    virtual ~ResourceSource() = default;

    /// At most `most` bytes of `name`. On the drawing thread; also on the picture decoding
    /// workers when readsOnAnyThread() says so.
    virtual ResourceBytes read(const std::string& name, std::size_t most, ReadPart part) const = 0;
    /// Whether `name` is there. Drawing thread.
    virtual bool contains(const std::string& name) const = 0;
    /// What an audio backend is given to play `name` by: its file's path for a folder, the name
    /// itself for the host's package; "" when it is not there. Drawing thread.
    virtual std::string locate(const std::string& name) const = 0;
    /// True when read() may be called from any thread; otherwise the drawing thread reads the
    /// bytes and hands them to the worker that decodes them.
    virtual bool readsOnAnyThread() const = 0;
    /// Tells sources apart in caches of what was read ("folders:/a|/b", "host").
    virtual std::string identity() const = 0;
};

/// Whether `name` stays inside the pack: relative, not empty, with no ".." part.
bool isPackName(const std::string& name);

/// The pack as files in folders, searched in the order given. Reads on any thread.
std::shared_ptr<const ResourceSource> folderSource(std::vector<std::string> folders);

}  // namespace engine
