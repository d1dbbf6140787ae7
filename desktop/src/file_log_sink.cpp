/*
 * Writes log messages to a file as single flushed lines, under a lock so that lines from several
 * threads do not mix. LogDestination holds both the sink and its installation in the logger, and
 * installed_ must be gone before the sink it refers to.
 */
#include "file_log_sink.h"

#include <cerrno>
#include <cstring>

namespace desktop {

std::unique_ptr<FileLogSink> FileLogSink::open(const std::string& path, std::string& why) {
    // Mode "w" empties a file left by an earlier run.
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        why = "cannot write the log file " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<FileLogSink>(new FileLogSink(file));
}

void FileLogSink::write(engine::LogLevel level, std::string_view tag, std::string_view message) {
    std::lock_guard lock(mutex_);
    std::fprintf(file_.get(), "%c/%.*s: %.*s\n", engine::logLevelLetter(level),
                 static_cast<int>(tag.size()), tag.data(), static_cast<int>(message.size()),
                 message.data());
    std::fflush(file_.get());
}

bool LogDestination::open(const std::string& path, std::string& why) {
    if (path.empty()) {
        return true;
    }
    // Assigning sink_ destroys the old sink, so it is uninstalled first.
    installed_.reset();
    sink_ = FileLogSink::open(path, why);
    if (!sink_) {
        return false;
    }
    installed_.emplace(*sink_);
    return true;
}

}  // namespace desktop
