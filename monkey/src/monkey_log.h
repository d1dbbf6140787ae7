#pragma once

#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/log.h"

namespace monkey {

/// Counts the game's log lines by level and the scenes that started, and writes every line to
/// a file when given one; keeps no line in memory. Lines may come from any thread (the picture
/// decoding and writing workers log their failures).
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

  private:
    mutable std::mutex mutex_;
    std::FILE* file_ = nullptr;
    std::map<std::string, long> sceneStarts_;
    std::string lastScene_;
    long counts_[4] = {};
};

}  // namespace monkey
