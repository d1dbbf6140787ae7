#pragma once

#include <cstdarg>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

/// The letter a log line starts with: D, I, W or E.
char logLevelLetter(LogLevel level);

/// Where log lines go. One sink is active per process, as on the platform log.
class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view tag, std::string_view message) = 0;
};

/// Installs the process-wide sink; nullptr restores the default (stderr). The sink is not owned.
void setLogSink(LogSink* sink);
LogSink& logSink();

/// printf-style logging through the active sink.
void logf(LogLevel level, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
/// logf with its arguments already gathered, for printf-style functions of their own.
void vlogf(LogLevel level, const char* tag, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));

/// Writes `L/TAG: message` lines to stderr.
class StderrLogSink final : public LogSink {
  public:
    void write(LogLevel level, std::string_view tag, std::string_view message) override;
};

/// Keeps every line as `L/TAG: message`, for tests.
class CapturingLogSink final : public LogSink {
  public:
    void write(LogLevel level, std::string_view tag, std::string_view message) override;
    std::vector<std::string> lines() const;
    void clear();

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

/// Installs a sink for the lifetime of the scope and restores the previous one after.
class ScopedLogSink {
  public:
    explicit ScopedLogSink(LogSink& sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

  private:
    LogSink* previous_;
};

}  // namespace engine
