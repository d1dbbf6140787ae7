#include <android/log.h>

#include <string>
#include <string_view>

#include "engine/log.h"
#include "system_log.h"

namespace tinselfit::jni {
namespace {

int androidPriority(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Debug:
            return ANDROID_LOG_DEBUG;
        case engine::LogLevel::Info:
            return ANDROID_LOG_INFO;
        case engine::LogLevel::Warn:
            return ANDROID_LOG_WARN;
        case engine::LogLevel::Error:
            return ANDROID_LOG_ERROR;
    }
    return ANDROID_LOG_INFO;
}

/// The engine's tag as the log's tag and its level as the priority. logcat shows one entry per
/// call, so a message of several lines is written a line at a time, each under the tag.
class AndroidLogSink final : public engine::LogSink {
  public:
    void write(engine::LogLevel level, std::string_view tag, std::string_view message) override {
        const int priority = androidPriority(level);
        const std::string tagText(tag);
        std::string line;
        for (;;) {
            const std::size_t end = message.find('\n');
            line.assign(message.substr(0, end));
            __android_log_write(priority, tagText.c_str(), line.c_str());
            if (end == std::string_view::npos || end + 1 == message.size()) {
                return;
            }
            message.remove_prefix(end + 1);
        }
    }
};

}  // namespace

void useSystemLog() {
    static AndroidLogSink sink;
    engine::setLogSink(&sink);
}

}  // namespace tinselfit::jni
