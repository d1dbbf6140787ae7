#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

// A line is formatted once into a small buffer and again at full length when it is longer:
// every length either side of that buffer's size arrives whole.
TEST(LogTest, ALineOfAnyLengthArrivesWholeWithItsLevelAndTag) {
    for (const std::size_t length : {0u, 1u, 510u, 511u, 512u, 513u, 4000u}) {
        SCOPED_TRACE(length);
        const std::string text(length, 'x');
        CapturingLogSink sink;
        const ScopedLogSink scoped(sink);
        logf(LogLevel::Warn, "Tag", "%s|%d", text.c_str(), 7);
        EXPECT_EQ(sink.lines(), std::vector<std::string>{"W/Tag: " + text + "|7"});
    }
}

TEST(LogTest, EachLevelHasItsLetter) {
    CapturingLogSink sink;
    const ScopedLogSink scoped(sink);
    logf(LogLevel::Debug, "A", "one");
    logf(LogLevel::Info, "B", "two %s", "words");
    logf(LogLevel::Error, "C", "%.1f", 2.5);
    EXPECT_EQ(sink.lines(), (std::vector<std::string>{"D/A: one", "I/B: two words", "E/C: 2.5"}));
}

}  // namespace
}  // namespace engine
