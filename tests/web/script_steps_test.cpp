/*
 * Checks that a script cut into steps for the web page does the same as the script played in one
 * go. A text is parsed, stepsOf turns it into ScriptSteps, and runSteps feeds them one by one to a
 * fake that records its calls. The tests compare that record with playScript's, look at the marks
 * on single steps, and check how a failure stops the run.
 */
#include "script_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_game_controls.h"
#include "script/parser.h"
#include "script/player.h"

namespace {

script::Script parsed(const std::string& text) {
    script::ParsedScript result = script::parseScript(text, "page.script");
    // The streamed text is evaluated only when the check fails, which is just when error holds a
    // value.
    EXPECT_FALSE(result.error.has_value()) << result.error->text();
    return result.script;
}

// What the page does with the steps: every one in order, stopping at the first failure.
std::string runSteps(const std::vector<web::ScriptStep>& steps, script::GameControls& game) {
    for (const web::ScriptStep& step : steps) {
        if (std::string failure = step.run(game); !failure.empty()) {
            return "page.script:" + std::to_string(step.line) + ": " + failure;
        }
    }
    return {};
}

TEST(ScriptSteps, ThePageDoesWhatTheHeadlessRunnerDoesInTheSameOrder) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"waits_and_shots", "wait 0.05\nshot first\nwait 0\nshot second\n"},
        {"taps_and_drags", "tap 100 200\ndrag 0 0 768 1024 3\ndown 1 2\nmove 3 4\nup 5 6\n"},
        {"keys_and_lifecycle", "back\npause\nresume\nsurface-lost\n"},
        {"host_and_store",
         "host ScaleMyView 0.5\nhost saveShareCallback\nhost isAdColonyAdAvailable\n"
         "host AdColonyVideoShown\nstore-bool Ad_Gravity_Bottom true\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const script::Script script = parsed(c.text);
        script::FakeGameControls runner;
        // Both fakes need the same surface, because touch positions may depend on it.
        runner.surface = {384, 512};
        script::FakeGameControls page;
        page.surface = runner.surface;

        EXPECT_EQ(script::playScript(script, runner), "");
        EXPECT_EQ(runSteps(web::stepsOf(script, page.surface), page), "");

        // Compares the whole records, so order, number and arguments of the calls all count.
        EXPECT_EQ(page.calls, runner.calls);
    }
}

TEST(ScriptSteps, FramesShotsAndTheLostContextAreMarked) {
    const std::vector<web::ScriptStep> steps =
        web::stepsOf(parsed("tap 10 10\nshot after-tap\nsurface-lost\n"), {768, 1024});

    // The tap makes four steps (down, frame, up, frame), the shot one and the lost surface two,
    // seven in all. Fatal, because the steps are indexed below.
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_FALSE(steps[0].isFrame);  // down
    EXPECT_TRUE(steps[1].isFrame);
    EXPECT_FALSE(steps[2].isFrame);  // up
    EXPECT_TRUE(steps[3].isFrame);
    EXPECT_EQ(steps[4].shot, "after-tap");
    EXPECT_FALSE(steps[4].isFrame);
    EXPECT_TRUE(steps[5].losesContext);
    EXPECT_TRUE(steps[6].isFrame);
    EXPECT_EQ(steps[4].line, 2);
    EXPECT_EQ(steps[6].line, 3);
}

TEST(ScriptSteps, AFailedShotStopsThePageWithItsLine) {
    script::FakeGameControls page;
    page.failingShots = {"broken"};

    const std::string failure = runSteps(
        web::stepsOf(parsed("wait 0\nshot fine\n\nshot broken\nwait 1\n"), page.surface), page);

    EXPECT_EQ(failure, "page.script:4: cannot write broken.png");
    EXPECT_EQ(page.calls.back(), "shot broken");
}

}  // namespace
