#include "options.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <string>

namespace desktop {
namespace {

constexpr int kLargestSurface = 8192;

std::optional<int> dimension(const std::string& text) {
    if (text.empty() || text.size() > 5 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const int value = std::atoi(text.c_str());
    if (value < 1 || value > kLargestSurface) {
        return std::nullopt;
    }
    return value;
}

std::optional<SurfaceSize> surfaceSize(const std::string& text) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<int> width = dimension(text.substr(0, x));
    const std::optional<int> height = dimension(text.substr(x + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return SurfaceSize{*width, *height};
}

using ValueSetter = std::function<std::string(Options&, const std::string& value)>;

ValueSetter textSetter(std::string Options::*field) {
    return [field](Options& options, const std::string& value) {
        options.*field = value;
        return std::string();
    };
}

const std::map<std::string, ValueSetter>& valueOptions() {
    static const std::map<std::string, ValueSetter> setters = {
        {"--size",
         [](Options& options, const std::string& value) {
             options.size = surfaceSize(value);
             return options.size ? std::string()
                                 : "--size takes WIDTHxHEIGHT in pixels, from 1x1 to " +
                                       std::to_string(kLargestSurface) + "x" +
                                       std::to_string(kLargestSurface) + ", e.g. 768x1024, not '" +
                                       value + "'";
         }},
        {"--data", textSetter(&Options::dataFolder)},
        {"--resources", textSetter(&Options::resourcesFolder)},
        {"--log", textSetter(&Options::logFile)},
        {"--record", textSetter(&Options::recordFile)},
        {"--script", textSetter(&Options::scriptFile)},
        {"--shots", textSetter(&Options::shotsFolder)},
        {"--frame-times", textSetter(&Options::frameTimesFile)},
    };
    return setters;
}

std::string checkCombination(const Options& options) {
    if (!options.scriptFile.empty() && !options.headless) {
        return "--script plays without a window: add --headless";
    }
    if (!options.recordFile.empty() && options.headless) {
        return "--record records a session in the window; a headless run plays a script";
    }
    if (!options.frameTimesFile.empty() && !options.headless) {
        return "--frame-times writes a headless run's frame times: add --headless";
    }
    return {};
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            parsed.options.help = true;
            continue;
        }
        if (argument == "--headless") {
            parsed.options.headless = true;
            continue;
        }
        const auto setter = valueOptions().find(argument);
        if (setter == valueOptions().end()) {
            parsed.error = "unknown option '" + argument + "' (see --help)";
            return parsed;
        }
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
            parsed.error = argument + " needs a value (see --help)";
            return parsed;
        }
        parsed.error = setter->second(parsed.options, arguments[++i]);
        if (!parsed.error.empty()) {
            return parsed;
        }
    }
    parsed.error = checkCombination(parsed.options);
    return parsed;
}

std::string usageText() {
    return "Usage: tinselfit [OPTIONS]\n"
           "Plays the game in a window, or the headless demo when there is no display.\n"
           "\n"
           "  --headless          play without a window; runs --script, or the demo without it\n"
           "  --script FILE       the script to play (with --headless); see docs/scripts.md\n"
           "  --shots DIR         where shots and screenshots (F12) are saved\n"
           "  --size WxH          the drawing surface in pixels (default 768x1024 headless,\n"
           "                      the design area fitted to the screen in the window)\n"
           "  --data DIR          the writable folder (default: the user's data folder)\n"
           "  --resources DIR     the resource pack (default: the one beside the executable)\n"
           "  --log FILE          write the log there instead of to stderr\n"
           "  --record FILE       write the window session as a script that replays it (needs\n"
           "                      a display)\n"
           "  --frame-times FILE  headless: write each frame's milliseconds there, one a line\n"
           "  --help              print this and exit\n"
           "\n"
           "Exit status: 0 done; 2 nothing played: a command line that cannot be honoured, or a\n"
           "malformed script (FILE:LINE: message); 1 any other failure.\n";
}

}  // namespace desktop
