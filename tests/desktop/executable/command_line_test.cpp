/*
 * Runs the program with flags it must refuse and checks that it stops before doing any work. Each
 * Refusal row is one run: the test makes a temporary folder, puts the row's flags after --data and
 * --resources, and compares the exit status, both output streams and the disk with what a refusal
 * leaves. A further refusal needs only another row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "run_tinselfit.h"

namespace desktop {
namespace {

/// What tells SDL, and the player, that there is a display to open a window on.
const std::vector<std::string> kDisplayVariables = {"DISPLAY", "WAYLAND_DISPLAY",
                                                    "SDL_VIDEODRIVER"};

struct Refusal {
    const char* name;
    std::vector<std::string> arguments;
    const char* why;

    // GoogleTest prints a case by this name instead of by the struct's bytes.
    friend void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }
};

class RefusedRun : public testing::TestWithParam<Refusal> {};

// A flag that cannot be honoured plays nothing in its place: one line on stderr, exit status 2,
// and nothing written to the writable folder.
TEST_P(RefusedRun, ExitsWithTwoAndOneLineSayingWhyAndPlaysNothing) {
    const Refusal& refusal = GetParam();
    const std::string folder = makeTempFolder();
    // This folder is only named here, not made, so finding it after the run means that the program
    // went on to set it up.
    const std::string data = folder + "/data";
    std::vector<std::string> arguments = {"--data", data, "--resources", resourcePack()};
    for (const std::string& argument : refusal.arguments) {
        // substr(4) drops HERE but keeps the slash: HERE/times becomes the temporary folder's path
        // followed by /times.
        arguments.push_back(argument.rfind("HERE/", 0) == 0 ? folder + argument.substr(4)
                                                            : argument);
    }
    const ProcessResult result = runTinselfit(arguments, kDisplayVariables);
    EXPECT_EQ(result.exitStatus, 2);
    // The whole of stderr is compared, so an extra line, even a library's warning, fails the test
    // too.
    EXPECT_EQ(result.err, std::string("tinselfit: ") + refusal.why + "\n");
    EXPECT_EQ(result.out, "");
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_FALSE(std::filesystem::exists(folder + "/session.script"));
}

// A row's flags end the command line, which is what leaves --log without a value in the last row.
INSTANTIATE_TEST_SUITE_P(
    Every, RefusedRun,
    testing::Values(
        Refusal{"RecordWithoutADisplay",
                {"--record", "HERE/session.script"},
                "--record records a session in the window, and there is no display to open one "
                "on: run it on a desktop, or play a script with --headless --script FILE"},
        Refusal{"RecordHeadless",
                {"--headless", "--record", "HERE/session.script"},
                "--record records a session in the window; a headless run plays a script"},
        Refusal{"ScriptInTheWindow",
                {"--script", "HERE/session.script"},
                "--script plays without a window: add --headless"},
        Refusal{"FrameTimesInTheWindow",
                {"--frame-times", "HERE/times"},
                "--frame-times writes a headless run's frame times: add --headless"},
        Refusal{"UnknownFlag", {"--fast"}, "unknown option '--fast' (see --help)"},
        Refusal{"FlagWithoutItsValue", {"--log"}, "--log needs a value (see --help)"}),
    [](const testing::TestParamInfo<Refusal>& param) { return param.param.name; });

}  // namespace
}  // namespace desktop
