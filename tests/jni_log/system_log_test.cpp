// The JNI library's log as Android's log API receives it: Debian's liblog prints each entry on
// stderr as "TAG P MM-DD HH:MM:SS PID TID text", which the test reads back.
#include <android/log.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "case_name.h"
#include "engine/log.h"
#include "system_log.h"

namespace {

/// Everything written to the process's stderr while `write` runs, a string per line.
template <typename Write>
std::vector<std::string> stderrLinesOf(Write write) {
    std::fflush(stderr);
    FILE* capture = std::tmpfile();
    const int kept = dup(STDERR_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    write();
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    std::rewind(capture);
    std::vector<std::string> lines;
    std::string line;
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    std::fclose(capture);
    return lines;
}

/// "TAG P text" of a liblog line: its time, process and thread left out.
std::string withoutStamp(const std::string& line) {
    static const std::regex stamp(
        R"(^(\S+) ([VDIWEF]) \d\d-\d\d \d\d:\d\d:\d\d(\.\d+)? +\d+ +\d+ )");
    std::smatch parts;
    if (!std::regex_search(line, parts, stamp)) {
        return "not a liblog line: " + line;
    }
    return parts[1].str() + " " + parts[2].str() + " " + parts.suffix().str();
}

struct LogCase {
    engine::LogLevel level;
    const char* tag;
    const char* message;
    std::vector<std::string> entries;
};

void PrintTo(const LogCase& c, std::ostream* os) {
    *os << c.tag << " \"" << c.message << "\"";
}

class SystemLog : public testing::TestWithParam<LogCase> {
  protected:
    void SetUp() override {
        // Debian's liblog leaves out debug entries unless asked; a phone's log settings decide.
        __android_log_set_minimum_priority(ANDROID_LOG_DEBUG);
        tinselfit::jni::useSystemLog();
    }
    void TearDown() override { engine::setLogSink(nullptr); }
};

TEST_P(SystemLog, EachLineIsOneEntryUnderTheEnginesTagAndLevel) {
    const LogCase& c = GetParam();
    const std::vector<std::string> lines =
        stderrLinesOf([&] { engine::logf(c.level, c.tag, "%s", c.message); });
    std::vector<std::string> entries;
    for (const std::string& line : lines) {
        entries.push_back(withoutStamp(line));
    }
    EXPECT_EQ(entries, c.entries);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SystemLog,
    testing::Values(
        LogCase{engine::LogLevel::Info, "Scene", "Tailorview", {"Scene I Tailorview"}},
        LogCase{engine::LogLevel::Warn, "Audio", "no sound: a.mp3", {"Audio W no sound: a.mp3"}},
        LogCase{engine::LogLevel::Error, "Host", "gone", {"Host E gone"}},
        LogCase{engine::LogLevel::Debug, "JNI", "attached", {"JNI D attached"}},
        LogCase{engine::LogLevel::Warn,
                "Scene",
                "first\nsecond\n\nfourth",
                {"Scene W first", "Scene W second", "Scene W ", "Scene W fourth"}},
        LogCase{engine::LogLevel::Info, "Host", "ends its line\n", {"Host I ends its line"}}),
    [](const auto& logCase) {
        return tinselfit::caseName(logCase.param.tag, logCase.param.message);
    });

}  // namespace
