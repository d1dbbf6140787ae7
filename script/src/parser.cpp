/*
 * Turns script text into a list of typed commands, stopping at the first malformed line.
 * parseScript cuts the text into lines and strips comments, then parseLine takes the first word
 * and hands the remaining words to the parser registered under that name; "host" goes its own way
 * because its text may hold blanks. The helpers below work on views into the caller's text, and
 * strings are copied only into the finished commands. A helper that meets bad input throws
 * LineError, which parseScript turns into a ScriptError with file and line, so callers see a
 * result and not that exception.
 */
#include "script/parser.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

namespace script {
namespace {

// '\n' is absent because parseScript has already split on it. '\r' counts as a blank, so lines
// ending in CRLF lose it with the other trailing blanks.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

/// The line without its comment and without trailing blanks.
std::string_view withoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A '#' inside a word is kept: "a#b" stays whole, while "tap 1 2 # x" is cut to "tap 1 2".
        // This runs before any command is known, so the text of a host call is cut at " #" too.
        if (line[i] == '#' && (i == 0 || isBlank(line[i - 1]))) {
            line = line.substr(0, i);
            break;
        }
    }
    while (!line.empty() && isBlank(line.back())) {
        line.remove_suffix(1);
    }
    return line;
}

std::string_view skipBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

/// Splits off the first blank-separated word of `text`, leaving the rest in `text`.
std::string_view takeWord(std::string_view& text) {
    // At the end of the text the word comes back empty, which words() uses as its stop and
    // hostCommand as the sign of a missing method.
    text = skipBlanks(text);
    std::size_t end = 0;
    while (end < text.size() && !isBlank(text[end])) {
        ++end;
    }
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    for (std::string_view word = takeWord(text); !word.empty(); word = takeWord(text)) {
        result.push_back(word);
    }
    return result;
}

/// A word as it may appear in a one-line message: printable and not too long.
std::string quoted(std::string_view word) {
    constexpr std::size_t kLongest = 40;
    std::string text = "'";
    for (std::size_t i = 0; i < word.size() && i < kLongest; ++i) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        text += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    if (word.size() > kLongest) {
        text += "...";
    }
    return text + "'";
}

/// Thrown inside this file only, caught by parseScript.
struct LineError {
    std::string message;
};

// Reads a decimal number with strtod, after a check of the characters that keeps out forms strtod
// would also accept, such as "inf", "nan" and hexadecimal. An empty word fails that check as well.
double number(std::string_view word) {
    bool plain = !word.empty();
    for (const char c : word) {
        plain = plain && ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' ||
                          c == 'E');
    }
    const std::string text(word);
    char* end = nullptr;
    const double value = plain ? std::strtod(text.c_str(), &end) : 0.0;
    // strtod stops at the first character it cannot use, so "1.2.3" ends early and is refused.
    // When the word is not plain, `end` is still null and the first test decides alone.
    if (!plain || end != text.c_str() + text.size()) {
        throw LineError{quoted(word) + " is not a number"};
    }
    // An overflowing word such as "1e999" comes back from strtod as infinity and is refused here.
    if (!std::isfinite(value) || std::fabs(value) > kLargestNumber) {
        throw LineError{quoted(word) + " is out of range (numbers go from -1000000000 to " +
                        "1000000000)"};
    }
    return value;
}

// Accepts any spelling of a whole value, so "1e2" gives 100 and "3.0" gives 3. The cast cannot
// overflow a 32-bit int, because number() has already limited the value to a billion either way.
int wholeNumber(std::string_view word) {
    const double value = number(word);
    if (value != std::floor(value)) {
        throw LineError{quoted(word) + " is not a whole number"};
    }
    return static_cast<int>(value);
}

// Braces evaluate from left to right, so when both words are bad the message names x.
DesignPoint point(std::string_view x, std::string_view y) {
    return {static_cast<float>(number(x)), static_cast<float>(number(y))};
}

// Parsers call this before they index `args`; without it a short line would read past the end of
// the vector.
void expectCount(const std::vector<std::string_view>& args, std::size_t count, const char* usage) {
    if (args.size() != count) {
        throw LineError{std::string("expected: ") + usage};
    }
}

using CommandParser = std::function<Command(const std::vector<std::string_view>& args)>;

// Makes the parser for a command that holds a single point. The lambda keeps only the `usage`
// pointer, so the text must outlive the parser, as the string literals in commandParsers() do.
template <typename PointCommand>
CommandParser pointCommand(const char* usage) {
    return [usage](const std::vector<std::string_view>& args) -> Command {
        expectCount(args, 2, usage);
        return PointCommand{point(args[0], args[1])};
    };
}

template <typename PlainCommand>
CommandParser plainCommand(const char* usage) {
    return [usage](const std::vector<std::string_view>& args) -> Command {
        expectCount(args, 0, usage);
        return PlainCommand{};
    };
}

Command waitCommand(const std::vector<std::string_view>& args) {
    expectCount(args, 1, "wait SECONDS");
    const double seconds = number(args[0]);
    if (seconds < 0.0 || seconds > kMaxWaitSeconds) {
        throw LineError{"wait takes 0 to 600 seconds"};
    }
    return command::Wait{seconds};
}

Command dragCommand(const std::vector<std::string_view>& args) {
    expectCount(args, 5, "drag X1 Y1 X2 Y2 MOVES");
    // The move count is checked before the points, so it is reported first when both are wrong. At
    // least one move is needed for the drag to arrive at its end point before the finger lifts.
    const int moves = wholeNumber(args[4]);
    if (moves < 1 || moves > kMaxDragMoves) {
        throw LineError{"drag takes 1 to 1000 moves"};
    }
    return command::Drag{point(args[0], args[1]), point(args[2], args[3]), moves};
}

Command storeBoolCommand(const std::vector<std::string_view>& args) {
    expectCount(args, 2, "store-bool KEY true|false");
    if (args[1] != "true" && args[1] != "false") {
        throw LineError{quoted(args[1]) + " is neither true nor false"};
    }
    return command::StoreBool{std::string(args[0]), args[1] == "true"};
}

Command shotCommand(const std::vector<std::string_view>& args) {
    expectCount(args, 1, "shot NAME");
    if (!isValidShotName(args[0])) {
        throw LineError{quoted(args[0]) +
                        " is not a shot name (letters, digits, '-', '_' and '.', up to 64)"};
    }
    return command::Shot{std::string(args[0])};
}

/// `host METHOD [TEXT]`: the text of ScaleMyView is the rest of the line, blanks inside kept.
Command hostCommand(std::string_view rest) {
    const std::string_view method = takeWord(rest);
    // Drops the blanks between method and text; trailing ones went in withoutComment, so the text
    // starts and ends with a non-blank or is empty.
    rest = skipBlanks(rest);
    constexpr HostMethod kMethods[] = {HostMethod::ScaleMyView, HostMethod::saveShareCallback,
                                       HostMethod::isAdColonyAdAvailable,
                                       HostMethod::AdColonyVideoShown};
    // Compares with hostMethodName, so the spelling a script must use is kept in one place. An
    // empty method matches none of the names and falls through to the usage message.
    for (const HostMethod candidate : kMethods) {
        if (method != hostMethodName(candidate)) {
            continue;
        }
        if (candidate != HostMethod::ScaleMyView && !rest.empty()) {
            throw LineError{"host " + std::string(method) + " takes no text"};
        }
        return command::HostCall{candidate, std::string(rest)};
    }
    throw LineError{method.empty() ? std::string("expected: host METHOD [TEXT]")
                                   : "unknown host method " + quoted(method) +
                                         " (ScaleMyView, saveShareCallback, "
                                         "isAdColonyAdAvailable, AdColonyVideoShown)"};
}

// Built on the first call and shared afterwards. The keys are views of string literals, so they
// stay valid as long as the map.
const std::map<std::string_view, CommandParser>& commandParsers() {
    static const std::map<std::string_view, CommandParser> parsers = {
        {"wait", waitCommand},
        {"tap", pointCommand<command::Tap>("tap X Y")},
        {"down", pointCommand<command::Down>("down X Y")},
        {"move", pointCommand<command::Move>("move X Y")},
        {"up", pointCommand<command::Up>("up X Y")},
        {"drag", dragCommand},
        {"back", plainCommand<command::Back>("back")},
        {"pause", plainCommand<command::Pause>("pause")},
        {"resume", plainCommand<command::Resume>("resume")},
        {"surface-lost", plainCommand<command::SurfaceLost>("surface-lost")},
        {"store-bool", storeBoolCommand},
        {"shot", shotCommand},
    };
    return parsers;
}

// Expects a line with at least one word, which parseScript ensures by skipping blank ones. Names
// are matched exactly, so "Tap" is an unknown command.
Command parseLine(std::string_view line) {
    const std::string_view name = takeWord(line);
    if (name == "host") {
        return hostCommand(line);
    }
    const auto found = commandParsers().find(name);
    if (found == commandParsers().end()) {
        throw LineError{"unknown command " + quoted(name)};
    }
    return found->second(words(line));
}

}  // namespace

std::string ScriptError::text() const {
    return file + ":" + std::to_string(line) + ": " + message;
}

bool isValidShotName(std::string_view name) {
    // Refusing a leading dot also rules out "." and "..", and the character list below leaves out
    // path separators, so a name cannot point to another folder.
    if (name.empty() || name.size() > 64 || name.front() == '.') {
        return false;
    }
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

ParsedScript parseScript(std::string_view text, const std::string& fileName) {
    // Editors on some systems begin a UTF-8 file with a byte-order mark; it is no part of line 1.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    ParsedScript parsed;
    parsed.script.fileName = fileName;
    int lineNumber = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so numbers match what an editor
        // shows.
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view line = withoutComment(text.substr(0, end));
        // The last line may lack its '\n'; then the whole remainder is consumed, which ends the
        // loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (skipBlanks(line).empty()) {
            continue;
        }
        try {
            parsed.script.lines.push_back({lineNumber, parseLine(line)});
        } catch (const LineError& error) {
            // The lines parsed so far stay in `script`, so a caller has to look at `error` before
            // playing it.
            parsed.error = ScriptError{fileName, lineNumber, error.message};
            return parsed;
        }
    }
    return parsed;
}

}  // namespace script
