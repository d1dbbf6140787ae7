#pragma once

#include <string>
#include <variant>
#include <vector>

namespace script {

/// Frames per second of every scripted and recorded run: one frame is 1/60 s of game time.
inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

/// A point of the 768 x 1024 design area, origin bottom-left.
struct DesignPoint {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(DesignPoint a, DesignPoint b) = default;
};

/// The host's calls into the library that a script can make.
enum class HostMethod { ScaleMyView, saveShareCallback, isAdColonyAdAvailable, AdColonyVideoShown };

namespace command {

/// Runs frames without input: the seconds rounded to whole frames.
struct Wait {
    double seconds = 0.0;
    int frameCount() const;
    friend bool operator==(const Wait&, const Wait&) = default;
};
/// Finger down, then up one frame later, at the same point.
struct Tap {
    DesignPoint at;
    friend bool operator==(const Tap&, const Tap&) = default;
};
struct Down {
    DesignPoint at;
    friend bool operator==(const Down&, const Down&) = default;
};
struct Move {
    DesignPoint at;
    friend bool operator==(const Move&, const Move&) = default;
};
struct Up {
    DesignPoint at;
    friend bool operator==(const Up&, const Up&) = default;
};
/// Down at `from`, `moves` evenly spaced moves ending at `to`, up at `to`.
struct Drag {
    DesignPoint from;
    DesignPoint to;
    int moves = 1;
    friend bool operator==(const Drag&, const Drag&) = default;
};
struct Back {
    friend bool operator==(const Back&, const Back&) = default;
};
struct Pause {
    friend bool operator==(const Pause&, const Pause&) = default;
};
struct Resume {
    friend bool operator==(const Resume&, const Resume&) = default;
};
/// The graphics context is lost and rebuilt, then the host calls nativeInit again.
struct SurfaceLost {
    friend bool operator==(const SurfaceLost&, const SurfaceLost&) = default;
};
/// `text` is used by ScaleMyView only.
struct HostCall {
    HostMethod method = HostMethod::saveShareCallback;
    std::string text;
    friend bool operator==(const HostCall&, const HostCall&) = default;
};
/// The host writes a bool into the shared store.
struct StoreBool {
    std::string key;
    bool value = false;
    friend bool operator==(const StoreBool&, const StoreBool&) = default;
};
/// Saves what the screen shows as NAME.png in the shots folder.
struct Shot {
    std::string name;
    friend bool operator==(const Shot&, const Shot&) = default;
};

}  // namespace command

using Command =
    std::variant<command::Wait, command::Tap, command::Down, command::Move, command::Up,
                 command::Drag, command::Back, command::Pause, command::Resume,
                 command::SurfaceLost, command::HostCall, command::StoreBool, command::Shot>;

struct ScriptLine {
    /// 1-based line number in the script's text.
    int line = 0;
    Command command;
};

struct Script {
    /// As given by the caller; used in error messages.
    std::string fileName;
    std::vector<ScriptLine> lines;
};

/// The name a script uses for a host method, e.g. "ScaleMyView".
const char* hostMethodName(HostMethod method);

}  // namespace script
