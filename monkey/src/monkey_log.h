#pragma once

#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace monkey {

/// Warnings or errors the monkey's own doing makes the game log (its host holding the store
/// locked, its random host texts): counted apart, so that the unexpected ones stand out.
struct ExpectedLines {
    engine::LogLevel level;
    std::string tag;
    /// The message starts with this...
    std::string messageStart;
    /// ...and holds this (empty: anything).
    std::string messagePart;
    /// What makes them, for the report.
    std::string why;
};

/// Counts the game's log lines by level, the expected warnings and errors apart from the
/// unexpected ones, and the scenes that started, and writes every line to a file when given one;
/// keeps no line in memory but the first few unexpected ones. Lines may come from any thread
/// (the picture decoding and writing workers log their failures).
class MonkeyLog final : public engine::LogSink {
  public:
    /// Empty `path`: no file.
    explicit MonkeyLog(const std::string& path);
    ~MonkeyLog() override;
    MonkeyLog(const MonkeyLog&) = delete;
    MonkeyLog& operator=(const MonkeyLog&) = delete;

    bool fileOpen() const { return file_ != nullptr; }
    void write(engine::LogLevel level, std::string_view tag, std::string_view message) override;

    /// How often each scene class started, by name.
    std::map<std::string, long> sceneStarts() const;
    /// The name of the scene that started last.
    std::string lastScene() const;
    long lines(engine::LogLevel level) const;

    /// Lines matching `lines` count as expected from now on.
    void expect(ExpectedLines lines);
    long unexpected(engine::LogLevel level) const;
    /// The errors and warnings, the expected ones by what makes them, the unexpected ones with
    /// the first few of them; one line each.
    std::string report() const;

  private:
    const ExpectedLines* expectation(engine::LogLevel level, std::string_view tag,
                                     std::string_view message) const;

    mutable std::mutex mutex_;
    std::vector<ExpectedLines> expected_;
    std::vector<long> expectedCounts_;
    long unexpected_[4] = {};
    std::vector<std::string> firstUnexpected_;
    std::FILE* file_ = nullptr;
    std::map<std::string, long> sceneStarts_;
    std::string lastScene_;
    long counts_[4] = {};
};

}  // namespace monkey
