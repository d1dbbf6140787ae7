#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace monkey {

/// What a monkey run is asked for on its command line.
struct Options {
    long events = 200000;
    std::uint32_t seed = 1;
    /// Resident memory is measured from this many events on.
    long settledAfter = 50000;
    double mostGrowthMegabytes = 10.0;
    /// Empty: resources/ beside the executable's folder.
    std::string resources;
    std::string logFile;
    long reportEvery = 10000;
    /// The drawing surface: an eighth of the design's width and height draws every node as a
    /// full-size surface does, for a small part of the software rasterizer's cost.
    int width = 96;
    int height = 128;
};

/// The options, or the reason the command line was refused (empty when it was not).
struct ParsedOptions {
    Options options;
    std::string error;
};

/// Reads the flags after the program's name. Numbers are read the same way on every
/// architecture, whatever the width of its `long`: a seed plays the same game everywhere, and a
/// number out of range is refused rather than cut down to one that fits.
ParsedOptions parseOptions(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace monkey
