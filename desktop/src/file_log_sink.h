#pragma once

#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/log.h"

namespace desktop {

/// Writes `L/TAG: message` lines to a file, flushed line by line so that a reader (or a run that
/// ends abruptly) sees every line written so far.
class FileLogSink final : public engine::LogSink {
  public:
    /// Nothing when the file cannot be created; `why` then says so.
    static std::unique_ptr<FileLogSink> open(const std::string& path, std::string& why);

    void write(engine::LogLevel level, std::string_view tag, std::string_view message) override;

  private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    explicit FileLogSink(std::FILE* file) : file_(file) {}

    std::mutex mutex_;
    std::unique_ptr<std::FILE, Closer> file_;
};

/// Sends the process's log to a file while it lives; without a file the log stays on stderr.
class LogDestination {
  public:
    /// An empty path keeps stderr. False, with `why`, when the file cannot be written.
    bool open(const std::string& path, std::string& why);

  private:
    std::unique_ptr<FileLogSink> sink_;
    std::optional<engine::ScopedLogSink> installed_;
};

}  // namespace desktop
