/*
 * Parses the command line with getopt_long into Options, plus an error line that stays empty on
 * success. The map in valueOptions ties each option that takes a value to the function storing it,
 * and flagTable builds getopt_long's table from that map, so one new entry there is both
 * recognised and stored. readFlags runs the loop and stops at the first error; checkCombination
 * then judges the options together. getopt_long keeps its position in process-wide variables, so
 * two parses must not run at the same time.
 */
#include "options.h"

#include <getopt.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace desktop {
namespace {

constexpr int kLargestSurface = 8192;

// Allows one to five digits and nothing else, so atoi never meets a sign, a space or a number
// above 99999. "0768" gives 768, while "0", "8193" and "+5" are refused.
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

// Splits at the first 'x'. "768x1024" gives 768 and 1024; "768x10x2" leaves "10x2" as the height,
// which dimension refuses, and "x1024" fails on its empty width.
std::optional<script::SurfaceSize> surfaceSize(const std::string& text) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<int> width = dimension(text.substr(0, x));
    const std::optional<int> height = dimension(text.substr(x + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return script::SurfaceSize{*width, *height};
}

using ValueSetter = std::function<std::string(Options&, const std::string& value)>;

// Makes a setter for a plain text option from a pointer to the member it fills. Setters return an
// error message, and these accept whatever they are given, so theirs is empty.
ValueSetter textSetter(std::string Options::*field) {
    return [field](Options& options, const std::string& value) {
        options.*field = value;
        return std::string();
    };
}

const std::map<std::string, ValueSetter>& valueOptions() {
    // Built once and kept for the life of the process: flagTable stores pointers into these keys,
    // so entries must not be removed later.
    static const std::map<std::string, ValueSetter> setters = {
        {"size",
         [](Options& options, const std::string& value) {
             // A bad value leaves the size absent, and that absence is what selects the error
             // message.
             options.size = surfaceSize(value);
             return options.size ? std::string()
                                 : "--size takes WIDTHxHEIGHT in pixels, from 1x1 to " +
                                       std::to_string(kLargestSurface) + "x" +
                                       std::to_string(kLargestSurface) + ", e.g. 768x1024, not '" +
                                       value + "'";
         }},
        {"data", textSetter(&Options::dataFolder)},
        {"resources", textSetter(&Options::resourcesFolder)},
        {"log", textSetter(&Options::logFile)},
        {"record", textSetter(&Options::recordFile)},
        {"script", textSetter(&Options::scriptFile)},
        {"shots", textSetter(&Options::shotsFolder)},
        {"frame-times", textSetter(&Options::frameTimesFile)},
    };
    return setters;
}

/// getopt_long's table: every value option, --headless, and --help (also -h).
const std::vector<option>& flagTable() {
    static const std::vector<option> table = [] {
        // The last field is what getopt_long returns. 'h' makes --help and -h arrive as the same
        // code, while 0 means that the option is identified by its index in this table.
        std::vector<option> flags{{"help", no_argument, nullptr, 'h'},
                                  {"headless", no_argument, nullptr, 0}};
        for (const auto& [name, setter] : valueOptions()) {
            flags.push_back({name.c_str(), required_argument, nullptr, 0});
        }
        // getopt_long finds the end of the table by an entry of zeros, so this one must stay last.
        flags.push_back({});
        return flags;
    }();
    return table;
}

// Runs after all flags are read, so their order does not matter: "--script F --headless" and
// "--headless --script F" are both accepted.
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

/// Why getopt_long stopped at the argument before `optind`: an option it does not know, or one
/// whose value is missing.
std::string refusal(int code, char* const* argv) {
    const std::string_view last = argv[optind - 1];
    // A long option is quoted as typed, such as "--sizes"; a short one is rebuilt from the
    // character getopt_long leaves in optopt, such as "-x".
    const std::string typed =
        last.starts_with("--") ? std::string(last) : std::string{'-', static_cast<char>(optopt)};
    return code == ':' ? typed + " needs a value (see --help)"
                       : "unknown option '" + typed + "' (see --help)";
}

// Fills `options` as it goes and returns the first error, or an empty string. Setting optind to 0
// makes glibc restart its scan completely, so that a second parse in the same process does not
// continue from the first.
std::string readFlags(int argc, char* const* argv, Options& options) {
    // "+": stop at the first word that is no option, so that it is refused rather than
    // skipped; ":": a missing value is told apart from an unknown option; no messages of its own.
    optind = 0;
    opterr = 0;
    int index = 0;
    for (int code; (code = getopt_long(argc, argv, "+:h", flagTable().data(), &index)) != -1;) {
        // `index` is set only for long options, which return 0 here. Taking the name from the
        // table also resolves the shortened forms getopt_long accepts: "--res" is looked up as
        // "resources".
        const std::string name = code == 0 ? flagTable()[static_cast<std::size_t>(index)].name : "";
        if (code == 'h') {
            // The loop goes on after --help, so a later error is still found, and main reports an
            // error before it looks at help.
            options.help = true;
        } else if (code != 0) {
            return refusal(code, argv);
        } else if (name == "headless") {
            options.headless = true;
        } else if (*optarg == '\0') {
            // Reached by "--data=" or an empty argument, refused because an empty string in
            // Options means "not given". The --headless branch has to come before this test: that
            // option has no value, so optarg is null for it.
            return "--" + name + " needs a value (see --help)";
        } else if (std::string error = valueOptions().at(name)(options, optarg); !error.empty()) {
            return error;
        }
    }
    // Words left over are refused, including any that follow a bare "--".
    if (optind < argc) {
        return "unknown option '" + std::string(argv[optind]) + "' (see --help)";
    }
    return checkCombination(options);
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>("tinselfit")};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    ParsedOptions parsed;
    parsed.error = readFlags(static_cast<int>(argv.size()), argv.data(), parsed.options);
    return parsed;
}

// This text is written by hand, apart from valueOptions, so a new option has to be added here as
// well.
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
