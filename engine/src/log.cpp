/*
 * Formats printf-style messages and passes each to the sink in use, which is the one set last or a
 * stderr sink when none is set. logf packs its arguments for vlogf, which builds the text and
 * calls write. The active sink is a plain pointer shared by the whole process and not owned, so a
 * sink must outlive the time it is set.
 */
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

// Built on first use, so a line logged during static initialisation still finds a sink.
StderrLogSink& defaultSink() {
    static StderrLogSink sink;
    return sink;
}

LogSink* activeSink = nullptr;

std::string formatLine(LogLevel level, std::string_view tag, std::string_view message) {
    std::string line;
    // The 4 covers the level letter, the slash, the colon and the space.
    line.reserve(tag.size() + message.size() + 4);
    line += logLevelLetter(level);
    line += '/';
    line += tag;
    line += ": ";
    line += message;
    return line;
}

}  // namespace

char logLevelLetter(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return 'D';
        case LogLevel::Info:
            return 'I';
        case LogLevel::Warn:
            return 'W';
        case LogLevel::Error:
            return 'E';
    }
    return 'I';
}

void setLogSink(LogSink* sink) {
    activeSink = sink;
}

LogSink& logSink() {
    return activeSink ? *activeSink : defaultSink();
}

void vlogf(LogLevel level, const char* tag, const char* format, va_list args) {
    // Most lines fit the stack buffer; a longer one is formatted again at its full length.
    char stackBuffer[512];
    va_list copy;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(copy, args);
    const int needed = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
    if (needed < 0) {
        va_end(copy);
        return;
    }
    // The count leaves out the terminating null: 511 characters fit the buffer, 512 do not.
    if (static_cast<std::size_t>(needed) < sizeof stackBuffer) {
        va_end(copy);
        logSink().write(level, tag,
                        std::string_view(stackBuffer, static_cast<std::size_t>(needed)));
        return;
    }
    std::string message(static_cast<std::size_t>(needed) + 1, '\0');
    std::vsnprintf(message.data(), message.size(), format, copy);
    va_end(copy);
    // Drops the extra byte that held vsnprintf's terminating null.
    message.resize(static_cast<std::size_t>(needed));
    logSink().write(level, tag, message);
}

void logf(LogLevel level, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    vlogf(level, tag, format, args);
    va_end(args);
}

void StderrLogSink::write(LogLevel level, std::string_view tag, std::string_view message) {
    const std::string line = formatLine(level, tag, message);
    std::fprintf(stderr, "%s\n", line.c_str());
}

void CapturingLogSink::write(LogLevel level, std::string_view tag, std::string_view message) {
    std::lock_guard lock(mutex_);
    lines_.push_back(formatLine(level, tag, message));
}

std::vector<std::string> CapturingLogSink::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void CapturingLogSink::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

// Scopes must end in the reverse order of their start, since each puts back the sink it found.
ScopedLogSink::ScopedLogSink(LogSink& sink) : previous_(activeSink) {
    activeSink = &sink;
}

ScopedLogSink::~ScopedLogSink() {
    activeSink = previous_;
}

}  // namespace engine
