/*
 * Runs the built-in demo script through the real parser, checking that it parses without error and
 * holds at least one shot command.
 */
#include "script/demo.h"

#include <gtest/gtest.h>

#include "script/parser.h"

namespace script {
namespace {

TEST(DemoScript, IsWellFormedAndShootsScreens) {
    const ParsedScript parsed = parseScript(demoScriptText(), kDemoScriptName);
    ASSERT_FALSE(parsed.error) << parsed.error->text();
    int shots = 0;
    for (const ScriptLine& line : parsed.script.lines) {
        shots += std::holds_alternative<command::Shot>(line.command) ? 1 : 0;
    }
    EXPECT_GT(shots, 0);
}

}  // namespace
}  // namespace script
