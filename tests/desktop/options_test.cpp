/*
 * Checks how parseOptions turns a command line, given without the program's name, into either
 * options or an error text. The first tests take accepted command lines, where the error stays
 * empty and the fields hold the values. The parameterized suite pairs refused command lines with
 * the full wording of their errors, so rewording a message means changing its rows here too.
 */
#include "options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "readable_test_name.h"

namespace desktop {
namespace {

TEST(Options, NoArgumentsMeanTheWindowWithDefaults) {
    const ParsedOptions parsed = parseOptions({});
    EXPECT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.options.headless);
    // Without --size the size stays unset rather than holding a default, so a caller can tell the
    // two apart.
    EXPECT_FALSE(parsed.options.size);
    EXPECT_EQ(parsed.options.dataFolder, "");
}

TEST(Options, ReadsEveryFlag) {
    const ParsedOptions parsed =
        parseOptions({"--headless", "--script", "a.script", "--size", "384x512", "--data", "d",
                      "--resources", "r", "--log", "l.txt", "--shots", "s"});
    // Stops here on an error, since the fields are worth checking only after an accepted command
    // line.
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptFile, "a.script");
    EXPECT_EQ(o.size, (script::SurfaceSize{384, 512}));
    EXPECT_EQ(o.dataFolder, "d");
    EXPECT_EQ(o.resourcesFolder, "r");
    EXPECT_EQ(o.logFile, "l.txt");
    EXPECT_EQ(o.shotsFolder, "s");
}

// Recording is accepted without --headless; the same flag beside --headless is among the refused
// rows below.
TEST(Options, RecordsInTheWindow) {
    const ParsedOptions parsed = parseOptions({"--record", "session.script"});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.recordFile, "session.script");
}

TEST(Options, AValueMayFollowAnEqualsSign) {
    // The value is all that follows the sign, spaces included, so "--data=d d" gives the folder "d
    // d".
    const ParsedOptions parsed = parseOptions({"--data=d d", "--size=10x20", "-h"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.dataFolder, "d d");
    EXPECT_EQ(parsed.options.size, (script::SurfaceSize{10, 20}));
    EXPECT_TRUE(parsed.options.help);
}

struct Refused {
    std::vector<std::string> arguments;
    const char* error;

    // Each argument is printed in quotes, so an empty one still shows: {"--data", ""} reads as
    // "--data" "" with both pairs of quotes.
    std::string commandLine() const {
        std::string line;
        for (const std::string& argument : arguments) {
            line += (line.empty() ? "" : " ") + testing::PrintToString(argument);
        }
        return line;
    }
    // GoogleTest finds this by argument-dependent lookup and shows the command line for a failing
    // case instead of the raw bytes of the struct.
    friend void PrintTo(const Refused& c, std::ostream* out) { *out << c.commandLine(); }
};

class RefusedCommandLine : public testing::TestWithParam<Refused> {};

TEST_P(RefusedCommandLine, SaysWhy) {
    EXPECT_EQ(parseOptions(GetParam().arguments).error, GetParam().error);
}

// An empty value counts as a missing one, whether written "--shots=" or as a separate "". A flag
// that takes no value is refused as unknown when given one, and quoted whole. The sizes step just
// outside the range on both sides: 0 is one below the least width and 8193 one above the greatest.
// The last three rows hold known flags that are refused for how they combine with --headless, or
// for its absence.
INSTANTIATE_TEST_SUITE_P(
    EveryMistake, RefusedCommandLine,
    testing::Values(
        Refused{{"--fullscreen"}, "unknown option '--fullscreen' (see --help)"},
        Refused{{"--log"}, "--log needs a value (see --help)"},
        Refused{{"--shots="}, "--shots needs a value (see --help)"},
        Refused{{"--headless", "demo"}, "unknown option 'demo' (see --help)"},
        Refused{{"-x"}, "unknown option '-x' (see --help)"},
        Refused{{"--headless=yes"}, "unknown option '--headless=yes' (see --help)"},
        Refused{{"--data", ""}, "--data needs a value (see --help)"},
        Refused{
            {"--size", "768"},
            "--size takes WIDTHxHEIGHT in pixels, from 1x1 to 8192x8192, e.g. 768x1024, not '768'"},
        Refused{{"--size", "0x10"},
                "--size takes WIDTHxHEIGHT in pixels, from 1x1 to 8192x8192, e.g. 768x1024, not "
                "'0x10'"},
        Refused{{"--size", "-5x10"},
                "--size takes WIDTHxHEIGHT in pixels, from 1x1 to 8192x8192, e.g. 768x1024, not "
                "'-5x10'"},
        Refused{{"--size", "8193x10"},
                "--size takes WIDTHxHEIGHT in pixels, from 1x1 to 8192x8192, e.g. 768x1024, not "
                "'8193x10'"},
        Refused{{"--size", "20000x20000"},
                "--size takes WIDTHxHEIGHT in pixels, from 1x1 to 8192x8192, e.g. 768x1024, not "
                "'20000x20000'"},
        Refused{{"--script", "a"}, "--script plays without a window: add --headless"},
        Refused{{"--headless", "--record", "r"},
                "--record records a session in the window; a headless run plays a script"},
        Refused{{"--frame-times", "t"},
                "--frame-times writes a headless run's frame times: add --headless"}),
    [](const testing::TestParamInfo<Refused>& c) {
        // GoogleTest needs a different name for each case of a suite, so two rows must not yield
        // the same name from their command lines.
        return script::readableTestName(c.param.commandLine());
    });

}  // namespace
}  // namespace desktop
