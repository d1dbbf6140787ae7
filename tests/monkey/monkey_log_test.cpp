/*
 * Feeds lines to a MonkeyLog that was told of two kinds of expected trouble, then checks its
 * counts and the text of its report. Lines that match a rule are tallied under that rule's label;
 * other errors and warnings count as unexpected, and the first few are quoted. The report is
 * compared whole, so a change to its wording, order or plurals has to be made here too.
 */
#include "monkey_log.h"

#include <gtest/gtest.h>

#include <string>

namespace monkey {
namespace {

using engine::LogLevel;

class MonkeyLogReport : public testing::Test {
  protected:
    MonkeyLogReport() {
        // A rule names a level, a tag, two pieces of text and the label that the report prints.
        // This rule's two pieces stand apart in the message, with ": cannot write (" between them.
        log.expect({LogLevel::Error, "engine", "store /tmp/m/store.sqlite", "database is locked",
                    "the store locked by the host"});
        log.expect({LogLevel::Warn, "tinselfit", "ScaleMyView: ", "", "random view scales"});
    }

    MonkeyLog log{""};
};

TEST_F(MonkeyLogReport, CountsTheExpectedLinesApartFromTheUnexpectedOnes) {
    log.write(LogLevel::Error, "engine",
              "store /tmp/m/store.sqlite: cannot write (database is locked); 2 values wait");
    log.write(LogLevel::Error, "engine",
              "store /tmp/m/store.sqlite: cannot write (database is locked); 1 value waits");
    log.write(LogLevel::Warn, "tinselfit", "ScaleMyView: \"x\" holds no number");
    // Like an expected line, but another level, tag, file or reason: unexpected.
    log.write(LogLevel::Warn, "engine", "store /tmp/m/store.sqlite: cannot write (locked)");
    log.write(LogLevel::Error, "engine",
              "store /tmp/other.sqlite: cannot write (database is "
              "locked)");
    log.write(LogLevel::Error, "tinselfit", "ScaleMyView: lost");
    // An Info line counts as neither an error nor a warning, though its text begins as a rule's
    // does.
    log.write(LogLevel::Info, "tinselfit", "ScaleMyView: 90 View Scale");

    EXPECT_EQ(log.lines(LogLevel::Error), 4);
    EXPECT_EQ(log.lines(LogLevel::Warn), 2);
    EXPECT_EQ(log.unexpected(LogLevel::Error), 2);
    EXPECT_EQ(log.unexpected(LogLevel::Warn), 1);
    // Unexpected lines are quoted in the order they were written, not grouped by level, so the
    // warning comes before the errors.
    EXPECT_EQ(log.report(),
              "log: 4 errors, 2 warnings\n"
              "  expected: 2 errors, the store locked by the host\n"
              "  expected: 1 warning, random view scales\n"
              "  unexpected: 2 errors, 1 warning, the first:\n"
              "    W/engine: store /tmp/m/store.sqlite: cannot write (locked)\n"
              "    E/engine: store /tmp/other.sqlite: cannot write (database is locked)\n"
              "    E/tinselfit: ScaleMyView: lost\n");
}

TEST_F(MonkeyLogReport, ShowsTheFirstFiveUnexpectedLinesPrintableAndCutShort) {
    // Each of the three unprintable bytes, the line break among them, becomes one "?", which keeps
    // the entry on a single line.
    log.write(LogLevel::Error, "scene", "bytes \x01\xff\n end");
    log.write(LogLevel::Error, "scene", std::string(300, 'x'));
    // With the two errors this makes seven unexpected lines: "again 3" and "again 4" are counted
    // but not quoted.
    for (int i = 0; i < 5; ++i) {
        log.write(LogLevel::Warn, "scene", "again " + std::to_string(i));
    }
    EXPECT_EQ(log.report(),
              "log: 2 errors, 5 warnings\n"
              "  expected: 0 errors, the store locked by the host\n"
              "  expected: 0 warnings, random view scales\n"
              "  unexpected: 2 errors, 5 warnings, the first:\n"
              "    E/scene: bytes ??? end\n"
              "    E/scene: " +
                  std::string(200, 'x') +
                  "\n"
                  "    W/scene: again 0\n"
                  "    W/scene: again 1\n"
                  "    W/scene: again 2\n");
}

TEST_F(MonkeyLogReport, AQuietLogHasNothingUnexpected) {
    // A rule that met no line is still listed with a zero, while "the first:" goes when there is
    // nothing to quote.
    EXPECT_EQ(log.report(),
              "log: 0 errors, 0 warnings\n"
              "  expected: 0 errors, the store locked by the host\n"
              "  expected: 0 warnings, random view scales\n"
              "  unexpected: 0 errors, 0 warnings\n");
}

}  // namespace
}  // namespace monkey
