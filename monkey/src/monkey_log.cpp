/*
 * Sorts log lines as they arrive into counts, scene starts and an optional file, and sums them up
 * as text. write() does the sorting: a warning or error is checked against the rules given to
 * expect(), and goes to the matching rule's count or to the unexpected ones. One mutex guards the
 * shared state, and the public methods here take it themselves, so none of them may call another.
 * Rules should be added before the lines they cover, as lines already counted are not sorted
 * again.
 */
#include "monkey_log.h"

#include <utility>

namespace monkey {
namespace {

// Enough to show what went wrong without flooding the report.
constexpr std::size_t kUnexpectedShown = 5;
constexpr std::size_t kShownLength = 200;

bool countedApart(engine::LogLevel level) {
    return level == engine::LogLevel::Warn || level == engine::LogLevel::Error;
}

/// The line as the report shows it: printable, and cut short.
std::string shown(engine::LogLevel level, std::string_view tag, std::string_view message) {
    // The cut applies to the message alone; the tag is kept whole.
    std::string line = std::string(1, engine::logLevelLetter(level)) + "/" + std::string(tag) +
                       ": " + std::string(message.substr(0, kShownLength));
    for (char& c : line) {
        const auto byte = static_cast<unsigned char>(c);
        // Line breaks turn into '?' too, so an entry stays on one line of the report. A UTF-8
        // character of two bytes becomes two marks.
        c = byte < 0x20 || byte > 0x7e ? '?' : c;
    }
    return line;
}

std::string counted(long errors, long warnings) {
    return std::to_string(errors) + (errors == 1 ? " error, " : " errors, ") +
           std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
}

}  // namespace

// Mode "w" empties a file that already exists. If it cannot be opened, file_ stays null and
// counting goes on without it.
MonkeyLog::MonkeyLog(const std::string& path) {
    if (!path.empty()) {
        file_ = std::fopen(path.c_str(), "w");
    }
}

MonkeyLog::~MonkeyLog() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void MonkeyLog::write(engine::LogLevel level, std::string_view tag, std::string_view message) {
    std::lock_guard lock(mutex_);
    ++counts_[static_cast<int>(level)];
    if (countedApart(level)) {
        if (const ExpectedLines* expected = expectation(level, tag, message)) {
            // The rule's distance from the start of expected_ is its index in expectedCounts_: the
            // third rule gives 2. This needs both vectors to stay in the same order.
            ++expectedCounts_[static_cast<std::size_t>(expected - expected_.data())];
        } else {
            ++unexpected_[static_cast<int>(level)];
            // The count above keeps growing after the list of texts is full.
            if (firstUnexpected_.size() < kUnexpectedShown) {
                firstUnexpected_.push_back(shown(level, tag, message));
            }
        }
    }
    if (tag == "Scene") {
        lastScene_ = std::string(message);
        ++sceneStarts_[lastScene_];
    }
    if (file_ != nullptr) {
        // The lengths are passed along because a string_view need not end in a zero byte.
        std::fprintf(file_, "%c/%.*s: %.*s\n", engine::logLevelLetter(level),
                     static_cast<int>(tag.size()), tag.data(), static_cast<int>(message.size()),
                     message.data());
    }
}

// Returns a copy, so the caller can read it after the lock is gone while other threads keep
// logging.
std::map<std::string, long> MonkeyLog::sceneStarts() const {
    std::lock_guard lock(mutex_);
    return sceneStarts_;
}

std::string MonkeyLog::lastScene() const {
    std::lock_guard lock(mutex_);
    return lastScene_;
}

long MonkeyLog::lines(engine::LogLevel level) const {
    std::lock_guard lock(mutex_);
    return counts_[static_cast<int>(level)];
}

// Both vectors grow together under the lock, which keeps their indexes paired for write() and
// report().
void MonkeyLog::expect(ExpectedLines lines) {
    std::lock_guard lock(mutex_);
    expected_.push_back(std::move(lines));
    expectedCounts_.push_back(0);
}

long MonkeyLog::unexpected(engine::LogLevel level) const {
    std::lock_guard lock(mutex_);
    return unexpected_[static_cast<int>(level)];
}

std::string MonkeyLog::report() const {
    std::lock_guard lock(mutex_);
    using engine::LogLevel;
    std::string text = "log: " +
                       counted(counts_[static_cast<int>(LogLevel::Error)],
                               counts_[static_cast<int>(LogLevel::Warn)]) +
                       "\n";
    for (std::size_t i = 0; i < expected_.size(); ++i) {
        // Any level but Error can be called a warning, since write() looks up rules for those two
        // levels only.
        const bool error = expected_[i].level == LogLevel::Error;
        const long count = expectedCounts_[i];
        text += "  expected: " + std::to_string(count) + (error ? " error" : " warning") +
                (count == 1 ? "" : "s") + ", " + expected_[i].why + "\n";
    }
    text += "  unexpected: " +
            counted(unexpected_[static_cast<int>(LogLevel::Error)],
                    unexpected_[static_cast<int>(LogLevel::Warn)]) +
            (firstUnexpected_.empty() ? "" : ", the first:") + "\n";
    for (const std::string& line : firstUnexpected_) {
        text += "    " + line + "\n";
    }
    return text;
}

// Expects the caller to hold the mutex. The first matching rule in the order of expect() wins, so
// a narrow rule must come before a broad one. The pointer is good until expected_ grows.
const ExpectedLines* MonkeyLog::expectation(engine::LogLevel level, std::string_view tag,
                                            std::string_view message) const {
    for (const ExpectedLines& expected : expected_) {
        if (expected.level == level && expected.tag == tag &&
            message.substr(0, expected.messageStart.size()) == expected.messageStart &&
            message.find(expected.messagePart) != std::string_view::npos) {
            return &expected;
        }
    }
    return nullptr;
}

}  // namespace monkey
