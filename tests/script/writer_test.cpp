/*
 * Checks that commands written as script text are read back by the parser as the same commands,
 * and that numbers are written short. Since writing rounds, a recorder has to round its live
 * points in the same way to match a replay.
 */
#include "script/writer.h"

#include <gtest/gtest.h>

#include "script/parser.h"

namespace script {
namespace {

// The values have few enough decimals to survive the rounding, as 767.999f does with three.
TEST(ScriptWriter, WritesLinesThatParseBackToTheSameCommand) {
    const std::vector<Command> commands = {
        command::Wait{0.25},
        command::Tap{{384.0f, 512.5f}},
        command::Down{{-3.125f, 0.0f}},
        command::Move{{767.999f, 1023.0f}},
        command::Up{{10.0f, 20.0f}},
        command::Drag{{1.0f, 2.0f}, {3.0f, 4.0f}, 7},
        command::Back{},
        command::Pause{},
        command::Resume{},
        command::SurfaceLost{},
        command::HostCall{HostMethod::ScaleMyView, "90 percent"},
        command::HostCall{HostMethod::AdColonyVideoShown, ""},
        command::StoreBool{"Ad_Gravity_Bottom", true},
        command::Shot{"menu"},
    };
    for (const Command& command : commands) {
        const std::string line = formatCommand(command);
        const ParsedScript parsed = parseScript(line, "w");
        ASSERT_FALSE(parsed.error) << line << ": " << parsed.error->message;
        ASSERT_EQ(parsed.script.lines.size(), 1u) << line;
        EXPECT_EQ(parsed.script.lines[0].command, command) << line;
    }
}

// Seconds keep four decimals here and coordinates three. 1/60 becomes 0.0167, still one frame when
// replayed, and -0.0001f loses its minus sign along with its digits.
TEST(ScriptWriter, WritesShortNumbers) {
    EXPECT_EQ(formatCommand(command::Tap{{384.0f, 512.5f}}), "tap 384 512.5");
    EXPECT_EQ(formatCommand(command::Wait{1.0 / 60.0}), "wait 0.0167");
    EXPECT_EQ(formatCommand(command::Wait{2.0}), "wait 2");
    EXPECT_EQ(formatCoordinate(-0.0001f), "0");
    EXPECT_EQ(formatCoordinate(1.23456f), "1.235");
}

// The last check shows that rounding an already rounded point changes nothing.
TEST(ScriptWriter, RecordedPrecisionIsWhatAReplayReads) {
    const DesignPoint live{123.45678f, 1000.0001f};
    const DesignPoint kept = atRecordedPrecision(live);
    const ParsedScript parsed = parseScript(formatCommand(command::Down{live}), "w");
    ASSERT_FALSE(parsed.error);
    EXPECT_EQ(std::get<command::Down>(parsed.script.lines[0].command).at, kept);
    EXPECT_EQ(atRecordedPrecision(kept), kept);
}

}  // namespace
}  // namespace script
