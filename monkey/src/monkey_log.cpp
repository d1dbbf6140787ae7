/*
 * Takes log lines from several threads under one mutex, tallying them by level and treating the
 * message of a "Scene" line as the name of a scene that started. If the file cannot be opened, the
 * counting still works.
 */
#include "monkey_log.h"

namespace monkey {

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
    if (tag == "Scene") {
        lastScene_ = std::string(message);
        ++sceneStarts_[lastScene_];
    }
    if (file_ != nullptr) {
        // String views need not end in a zero byte, so their lengths are passed along with them.
        std::fprintf(file_, "%c/%.*s: %.*s\n", engine::logLevelLetter(level),
                     static_cast<int>(tag.size()), tag.data(), static_cast<int>(message.size()),
                     message.data());
    }
}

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

}  // namespace monkey
