/*
 * Checks the script parser from text to commands and from faulty text to messages. Two tables
 * carry most of the cases: one pairs a single line with the command it must give, the other pairs
 * a text with the line number and message it must fail with. The remaining tests cover what a
 * one-line table cannot show, such as line counting, the byte order mark, rounding to frames and
 * shortened messages. Each table row also supplies its own test name through readableTestName.
 */
#include "script/parser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "readable_test_name.h"

namespace script {
namespace {

// Uses EXPECT rather than ASSERT because googletest's ASSERT macros return void and so cannot
// stand in a function with a result.
Command onlyCommand(const std::string& text) {
    const ParsedScript parsed = parseScript(text, "t.script");
    // The text after << is evaluated only when the check fails, which is when there is an error to
    // read.
    EXPECT_FALSE(parsed.error) << parsed.error->text();
    EXPECT_EQ(parsed.script.lines.size(), 1u);
    // The checks above do not stop the function, so an empty script has to be caught here before
    // front() is called.
    return parsed.script.lines.empty() ? Command{} : parsed.script.lines.front().command;
}

struct WellFormed {
    const char* text;
    Command command;

    // Googletest finds this by argument-dependent lookup and prints the script text, quoted and
    // escaped, instead of the bytes of the struct.
    friend void PrintTo(const WellFormed& c, std::ostream* out) {
        *out << testing::PrintToString(std::string(c.text));
    }
};

class WellFormedLine : public testing::TestWithParam<WellFormed> {};

TEST_P(WellFormedLine, GivesItsCommand) {
    EXPECT_EQ(onlyCommand(GetParam().text), GetParam().command);
}

// Some rows differ by little on purpose. Extra spaces before the host text are dropped but those
// inside it stay, so "  ab c" gives "ab c". A '#' inside a word is kept ("9#0"), while one after a
// space starts a comment ("90 # bar" gives "90"). Googletest requires unique names within a suite,
// and names keep only letters and digits: "tap 1 2" and "tap -1 2" would both become tap_1_2 and
// could not stand together.
INSTANTIATE_TEST_SUITE_P(
    EveryCommand, WellFormedLine,
    testing::Values(
        WellFormed{"wait 1.5", command::Wait{1.5}}, WellFormed{"wait 0", command::Wait{0.0}},
        WellFormed{"tap 384 512", command::Tap{{384.0f, 512.0f}}},
        WellFormed{"down -10 2000.5", command::Down{{-10.0f, 2000.5f}}},
        WellFormed{"move 1e2 .5", command::Move{{100.0f, 0.5f}}},
        WellFormed{"up 0 0", command::Up{{0.0f, 0.0f}}},
        WellFormed{"drag 100 200 300 400 10", command::Drag{{100, 200}, {300, 400}, 10}},
        WellFormed{"back", command::Back{}}, WellFormed{"pause", command::Pause{}},
        WellFormed{"resume", command::Resume{}}, WellFormed{"surface-lost", command::SurfaceLost{}},
        WellFormed{"host ScaleMyView 90", command::HostCall{HostMethod::ScaleMyView, "90"}},
        WellFormed{"host ScaleMyView  ab c", command::HostCall{HostMethod::ScaleMyView, "ab c"}},
        WellFormed{"host ScaleMyView", command::HostCall{HostMethod::ScaleMyView, ""}},
        WellFormed{"host ScaleMyView 9#0", command::HostCall{HostMethod::ScaleMyView, "9#0"}},
        WellFormed{"host saveShareCallback", command::HostCall{HostMethod::saveShareCallback, ""}},
        WellFormed{"host isAdColonyAdAvailable",
                   command::HostCall{HostMethod::isAdColonyAdAvailable, ""}},
        WellFormed{"host AdColonyVideoShown",
                   command::HostCall{HostMethod::AdColonyVideoShown, ""}},
        WellFormed{"store-bool Ad_Gravity_Bottom true",
                   command::StoreBool{"Ad_Gravity_Bottom", true}},
        WellFormed{"store-bool k false", command::StoreBool{"k", false}},
        WellFormed{"shot 01-splash_screen.v2", command::Shot{"01-splash_screen.v2"}},
        WellFormed{"  \ttap 1 2   # a comment\r", command::Tap{{1.0f, 2.0f}}},
        WellFormed{"host ScaleMyView 90 # bar at the top",
                   command::HostCall{HostMethod::ScaleMyView, "90"}}),
    [](const testing::TestParamInfo<WellFormed>& c) { return readableTestName(c.param.text); });

// Skipped lines still count. The comment and the two blank lines are 1 to 3, so wait is on 4; the
// indented comment is 5, which puts tap on 6 and back on 7, even without a final newline.
TEST(ScriptParser, SkipsBlankAndCommentLinesAndKeepsLineNumbers) {
    const ParsedScript parsed =
        parseScript("# the splash screen\n\n   \nwait 2\n  # more\ntap 1 2\nback", "s");
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.script.lines.size(), 3u);
    EXPECT_EQ(parsed.script.lines[0].line, 4);
    EXPECT_EQ(parsed.script.lines[1].line, 6);
    EXPECT_EQ(parsed.script.lines[2].line, 7);
    EXPECT_EQ(parsed.script.fileName, "s");
}

// The second line also shows that both ends of the number range are allowed. Take care when
// changing the first word: a hex escape swallows any hex digits after it, so "\xBF" followed
// directly by "back" would not compile to the bytes it seems to show.
TEST(ScriptParser, AByteOrderMarkBeforeTheFirstLineIsNoPartOfIt) {
    const ParsedScript parsed = parseScript("\xEF\xBB\xBFwait 1\ntap 1000000000 -1000000000", "s");
    ASSERT_FALSE(parsed.error) << parsed.error->text();
    ASSERT_EQ(parsed.script.lines.size(), 2u);
    EXPECT_EQ(parsed.script.lines[0].command, Command(command::Wait{1.0}));
    EXPECT_EQ(parsed.script.lines[1].command,
              Command(command::Tap{{1000000000.0f, -1000000000.0f}}));
}

TEST(ScriptParser, EmptyTextIsAnEmptyScript) {
    const ParsedScript parsed = parseScript("", "s");
    EXPECT_FALSE(parsed.error);
    EXPECT_TRUE(parsed.script.lines.empty());
}

// Sixty frames make a second, rounded to the nearest: 0.0167 * 60 = 1.002 gives one frame, and
// 0.005 * 60 = 0.3 gives none. 600 seconds is the longest wait the parser accepts.
TEST(ScriptParser, WaitRoundsToWholeFrames) {
    EXPECT_EQ(command::Wait{1.0}.frameCount(), 60);
    EXPECT_EQ(command::Wait{0.5}.frameCount(), 30);
    EXPECT_EQ(command::Wait{0.0167}.frameCount(), 1);
    EXPECT_EQ(command::Wait{0.005}.frameCount(), 0);
    EXPECT_EQ(command::Wait{600.0}.frameCount(), 36000);
}

struct Malformed {
    const char* text;
    // Expected line of the fault, counted from 1.
    int line;
    const char* message;

    friend void PrintTo(const Malformed& c, std::ostream* out) {
        *out << testing::PrintToString(std::string(c.text));
    }
};

class MalformedScript : public testing::TestWithParam<Malformed> {};

// Compares the whole text, for example "play/first.script:3: expected: tap X Y". The ASSERT ends
// the test before a missing error could be dereferenced.
TEST_P(MalformedScript, NamesTheFileTheLineAndTheFault) {
    const ParsedScript parsed = parseScript(GetParam().text, "play/first.script");
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->text(), std::string("play/first.script:") +
                                        std::to_string(GetParam().line) + ": " +
                                        GetParam().message);
}

// Messages are matched word for word, so a change of wording in the parser has to be repeated
// here. The rows separate faults that lie close together: "nan" is not a number at all, while
// "1e999" is one but out of range, and "wait 601" is a valid number that the command itself
// refuses. Host method names are case-sensitive, and the control character in the last row appears
// as '?' in the message.
INSTANTIATE_TEST_SUITE_P(
    EveryFault, MalformedScript,
    testing::Values(
        Malformed{"jump 1 2", 1, "unknown command 'jump'"},
        Malformed{"wait 1\n\ntap 1", 3, "expected: tap X Y"},
        Malformed{"tap 1 2 3", 1, "expected: tap X Y"},
        Malformed{"tap x 2", 1, "'x' is not a number"},
        Malformed{"tap 1,5 2", 1, "'1,5' is not a number"},
        Malformed{"tap nan 2", 1, "'nan' is not a number"},
        Malformed{"tap 1e999 2", 1,
                  "'1e999' is out of range (numbers go from -1000000000 to 1000000000)"},
        Malformed{"tap 2147483648 2", 1,
                  "'2147483648' is out of range (numbers go from -1000000000 to 1000000000)"},
        Malformed{"tap 1 -1e10", 1,
                  "'-1e10' is out of range (numbers go from -1000000000 to 1000000000)"},
        Malformed{"wait 1e10", 1,
                  "'1e10' is out of range (numbers go from -1000000000 to 1000000000)"},
        Malformed{"\xEF\xBB\xBFjump", 1, "unknown command 'jump'"},
        Malformed{"wait", 1, "expected: wait SECONDS"},
        Malformed{"wait -1", 1, "wait takes 0 to 600 seconds"},
        Malformed{"wait 601", 1, "wait takes 0 to 600 seconds"},
        Malformed{"drag 1 2 3 4", 1, "expected: drag X1 Y1 X2 Y2 MOVES"},
        Malformed{"drag 1 2 3 4 0", 1, "drag takes 1 to 1000 moves"},
        Malformed{"drag 1 2 3 4 2.5", 1, "'2.5' is not a whole number"},
        Malformed{"back now", 1, "expected: back"},
        Malformed{"host", 1, "expected: host METHOD [TEXT]"},
        Malformed{"host scaleMyView 90", 1,
                  "unknown host method 'scaleMyView' (ScaleMyView, saveShareCallback, "
                  "isAdColonyAdAvailable, AdColonyVideoShown)"},
        Malformed{"host saveShareCallback 1", 1, "host saveShareCallback takes no text"},
        Malformed{"store-bool k yes", 1, "'yes' is neither true nor false"},
        Malformed{"store-bool k", 1, "expected: store-bool KEY true|false"},
        Malformed{"shot ../escape", 1,
                  "'../escape' is not a shot name (letters, digits, '-', '_' and '.', up to 64)"},
        Malformed{"shot", 1, "expected: shot NAME"},
        Malformed{"tap\x01 1 2", 1, "unknown command 'tap?'"}),
    [](const testing::TestParamInfo<Malformed>& c) { return readableTestName(c.param.text); });

TEST(ScriptParser, StopsAtTheFirstFault) {
    const ParsedScript parsed = parseScript("tap 1 2\nfly\nswim", "s");
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, 2);
}

// Of the 100 letters the message keeps the first 40 and adds three dots.
TEST(ScriptParser, ShortensLongWordsInMessages) {
    const ParsedScript parsed = parseScript(std::string(100, 'z'), "s");
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->message, "unknown command '" + std::string(40, 'z') + "...'");
}

// 64 characters is the longest name accepted. A leading dot is refused although dots are allowed
// further in.
TEST(ShotName, AcceptsOnlySafeFileNames) {
    EXPECT_TRUE(isValidShotName("a"));
    EXPECT_TRUE(isValidShotName(std::string(64, 'a')));
    EXPECT_FALSE(isValidShotName(std::string(65, 'a')));
    EXPECT_FALSE(isValidShotName(""));
    EXPECT_FALSE(isValidShotName(".hidden"));
    EXPECT_FALSE(isValidShotName("a/b"));
    EXPECT_FALSE(isValidShotName("a b"));
}

}  // namespace
}  // namespace script
