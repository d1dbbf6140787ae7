#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "engine/log.h"

namespace monkey {

/// Counts the game's log lines by level and the scenes that started, and writes every line to
/// a file when given one; keeps no line in memory.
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
    const std::map<std::string, long>& sceneStarts() const { return sceneStarts_; }
    /// The name of the scene that started last.
    const std::string& lastScene() const { return lastScene_; }
    long lines(engine::LogLevel level) const;

  private:
    std::FILE* file_ = nullptr;
    std::map<std::string, long> sceneStarts_;
    std::string lastScene_;
    long counts_[4] = {};
};

}  // namespace monkey
