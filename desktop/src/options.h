#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/view_mapping.h"

namespace desktop {

/// The command line. Empty strings mean "not given": the defaults are resolved at start-up.
struct Options {
    bool help = false;
    /// Without a display the window mode falls back to the demo, unless it is to be recorded.
    bool headless = false;
    /// Headless only; without it a headless run plays the built-in demo.
    std::string scriptFile;
    /// Absent: 768 x 1024 headless, fitted to the screen in the window.
    std::optional<script::SurfaceSize> size;
    std::string dataFolder;
    std::string resourcesFolder;
    std::string logFile;
    /// Window only.
    std::string recordFile;
    std::string shotsFolder;
    /// Headless only: where each frame's time is written.
    std::string frameTimesFile;
};

struct ParsedOptions {
    Options options;
    /// Why the command line is not usable; empty when it is.
    std::string error;
};

ParsedOptions parseOptions(const std::vector<std::string>& arguments);

/// What --help prints.
std::string usageText();

}  // namespace desktop
