/*
 * Turns the command line's words into Options, or into a message saying which word was wrong.
 * parseOptions() builds an argv for readFlags(), which lets getopt_long split flags from values
 * and hands each pair to readValue(). An empty string means success all the way up, and the first
 * error ends the reading. Options may be partly filled by then, so they are fit for use only when
 * the error is empty.
 */
#include "monkey_options.h"

#include <getopt.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>
#include <system_error>

namespace monkey {

// The ranges here repeat kMostEvents, kMostSeed and the size limit in readValue(), and must change
// along with them.
const char* const kUsage =
    "usage: tinselfit_monkey [--events N] [--seed S] [--resources DIR] [--log FILE] [--size WxH]\n"
    "  --events N       events to play, 0 to 2147483647 (default 200000)\n"
    "  --seed S         the random sequence, 0 to 4294967295 (default 1); the same seed plays\n"
    "                   the same game on every machine\n"
    "  --resources DIR  the resource pack (default: resources/ beside the executable's folder)\n"
    "  --log FILE       the game's log (default: none kept)\n"
    "  --size WxH       the drawing surface in pixels (default 96x128)\n"
    "Exit status 0 when every scene was reached and, in a run past 60000 events, the least\n"
    "resident memory of the last 10000 events is less than 10 MB above the least of the 10000\n"
    "after the first 50000 (under the sanitizers that figure is printed, not judged).\n";

namespace {

constexpr std::uint64_t kMostEvents = 2147483647;  // fits a 32-bit long
constexpr std::uint64_t kMostSeed = 4294967295;    // the generator's seed is 32 bits

/// The whole decimal number `text` is, when it is one no larger than `most`. Read in 64 bits on
/// every architecture; signs, spaces and anything after the digits are refused.
std::optional<std::uint64_t> wholeNumber(std::string_view text, std::uint64_t most) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too long for 64 bits sets error; 4294967296 as a seed is read without one and is
    // caught by the last test. For "12x" reading stops at the x, so end falls short.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > most) {
        return std::nullopt;
    }
    return value;
}

std::string numberError(std::string_view flag, const std::string& value, std::uint64_t most) {
    return std::string(flag) + " wants a whole number from 0 to " + std::to_string(most) +
           ", not \"" + value + "\"";
}

// The last branch takes any other name as size, so a flag added to kFlags needs a branch of its
// own before it.
std::string readValue(std::string_view flag, const std::string& value, Options& options) {
    if (flag == "events" || flag == "seed") {
        const std::uint64_t most = flag == "events" ? kMostEvents : kMostSeed;
        const std::optional<std::uint64_t> number = wholeNumber(value, most);
        if (!number) {
            return numberError("--" + std::string(flag), value, most);
        }
        if (flag == "events") {
            // The cast loses nothing, as wholeNumber() has already held the value to kMostEvents.
            options.events = static_cast<long>(*number);
        } else {
            options.seed = static_cast<std::uint32_t>(*number);
        }
    } else if (flag == "resources") {
        options.resources = value;
    } else if (flag == "log") {
        options.logFile = value;
    } else {
        char rest = 0;
        // The %c is there to catch leftovers: "96x128" fills two fields, "96x128k" fills three and
        // "96" one, so only exactly two will do. The numbers land in options before they are
        // checked.
        if (std::sscanf(value.c_str(), "%dx%d%c", &options.width, &options.height, &rest) != 2 ||
            options.width <= 0 || options.height <= 0 || options.width > 8192 ||
            options.height > 8192) {
            return "--size wants WIDTHxHEIGHT, each from 1 to 8192, not \"" + value + "\"";
        }
    }
    return {};
}

// With a null pointer and 0 in the last two columns, getopt_long returns 0 for each known flag and
// index tells which it was. The row of nulls ends the table.
constexpr std::array<option, 6> kFlags = {{
    {"events", required_argument, nullptr, 0},
    {"seed", required_argument, nullptr, 0},
    {"resources", required_argument, nullptr, 0},
    {"log", required_argument, nullptr, 0},
    {"size", required_argument, nullptr, 0},
    {nullptr, 0, nullptr, 0},
}};

std::string readFlags(int argc, char* const* argv, Options& options) {
    // "+": the first word that is no flag is refused rather than skipped; ":": a missing value
    // is told apart from an unknown flag; getopt_long prints nothing of its own.
    optind = 0;
    // getopt keeps its place in globals; the 0 in optind makes it start afresh, so parseOptions()
    // can be called more than once.
    opterr = 0;
    int index = 0;
    for (int code; (code = getopt_long(argc, argv, "+:", kFlags.data(), &index)) != -1;) {
        if (code == ':') {
            return std::string(argv[optind - 1]) + " has no value";
        }
        if (code != 0) {
            return "unknown flag " + std::string(argv[optind - 1]);
        }
        // The name comes from the table, not from the typed word, because getopt_long accepts
        // unambiguous short forms: "--ev 5" arrives here as events.
        if (std::string error =
                readValue(kFlags[static_cast<std::size_t>(index)].name, optarg, options);
            !error.empty()) {
            return error;
        }
    }
    // Words left over mean that reading stopped at one that is no flag, and optind points to it.
    return optind < argc ? "unknown flag " + std::string(argv[optind]) : std::string();
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
    // getopt starts at index 1, so the program's name must fill index 0. The other pointers borrow
    // from arguments, which outlives the call.
    std::vector<char*> argv{const_cast<char*>("tinselfit_monkey")};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    ParsedOptions parsed;
    parsed.error = readFlags(static_cast<int>(argv.size()), argv.data(), parsed.options);
    return parsed;
}

}  // namespace monkey
