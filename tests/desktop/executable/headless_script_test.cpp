/*
 * Plays short scripts through the program without a window and judges each run by what it leaves:
 * exit status, stderr, log file and saved shots. A ScriptRun writes the script, runs the program
 * to its end and keeps the paths, so a test builds one and then only reads. Log checks look for
 * lines in order and let others come between, while shots are decoded for their size or compared
 * byte for byte. Runs that must fail are rows of a table, apart from those whose message names a
 * line of the script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/image.h"
#include "run_tinselfit.h"

namespace desktop {
namespace {

/// One headless run of a script in folders of its own.
struct ScriptRun {
    // The other paths are built from this one, and members are initialised in the order they are
    // declared, so folder has to stay first.
    std::string folder = makeTempFolder();
    std::string script = folder + "/play.script";
    std::string log = folder + "/play.log";
    std::string shots = folder + "/shots";
    ProcessResult result;

    // The program has finished when the constructor returns. `extra` goes after the default flags:
    // a case that passes --shots or --script again relies on the later one winning. An empty
    // dataFolder gives the run a data folder of its own.
    explicit ScriptRun(const std::string& text, std::vector<std::string> extra = {},
                       const std::string& dataFolder = "") {
        writeFile(script, text);
        std::vector<std::string> arguments = {"--headless",
                                              "--script",
                                              script,
                                              "--log",
                                              log,
                                              "--shots",
                                              shots,
                                              "--resources",
                                              resourcePack(),
                                              "--data",
                                              dataFolder.empty() ? folder + "/data" : dataFolder};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        result = runTinselfit(arguments);
    }
    std::vector<std::string> logLines() const { return lines(readFile(log)); }
    std::string shot(const std::string& name) const { return shots + "/" + name + ".png"; }
};

/// True when `expected` appear in the log in this order (other lines may come between).
bool logHasInOrder(const std::vector<std::string>& log, const std::vector<std::string>& expected) {
    auto at = log.begin();
    for (const std::string& line : expected) {
        // The search goes on from the last match, so for a log of "one", "two", "three" the list
        // "one", "three" passes and "three", "one" fails.
        at = std::find(at, log.end(), line);
        if (at == log.end()) {
            return false;
        }
        // Stepping past the match keeps one log line from answering two expected ones: a line
        // expected twice must be in the log twice.
        ++at;
    }
    return true;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

bool isOneColour(const engine::Image& image) {
    // The top left pixel is the measure for the rest. An image without pixels counts as one
    // colour, so the size needs a check of its own.
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0)) {
                return false;
            }
        }
    }
    return true;
}

TEST(HeadlessScript, PlaysTheSplashScreenLogsItAndSavesWhatItShows) {
    // The shot comes before the tap, so it shows the screen untouched; the last wait leaves the
    // game 0.2 s to answer the tap.
    const ScriptRun run("wait 0.5\nshot splash\ntap 398 177\nwait 0.2\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.err;
    EXPECT_EQ(run.result.err, "");
    const std::vector<std::string> log = run.logLines();
    EXPECT_TRUE(
        logHasInOrder(log, {"I/Host: Tinselfit.hideMore()", "I/Scene: SplashActivity",
                            "I/tinselfit: method called", "I/tinselfit: ccp(POSX*398,POSY*177)"}))
        << readFile(run.log);
    // front() on an empty vector is undefined, so this check must stop the test, not just record a
    // failure.
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(startsWith(log.front(), "I/Host: AnalyticsBridge.setTrackerWithTrackingId("));

    const std::optional<engine::Image> shot = engine::decodePngFile(run.shot("splash"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 768);
    EXPECT_EQ(shot->height, 1024);
    EXPECT_FALSE(isOneColour(*shot));
}

TEST(HeadlessScript, TwoRunsGiveTheSameLogAndTheSameShots) {
    const std::string script =
        "wait 0.3\nshot first\ndrag 100 900 600 200 12\ntap 398 177\nwait 0.5\n"
        "host ScaleMyView 80\nwait 0.3\nshot scaled\nsurface-lost\npause\nresume\nwait 1\n"
        "shot last\n";
    // Both runs use this data folder, so the second starts from whatever the first left there and
    // must still play the same. Script, log and shots lie in separate folders for each run, so a
    // log line that named one of those paths would break the comparison.
    const std::string data = makeTempFolder();
    const ScriptRun one(script, {"--size", "384x512"}, data);
    const ScriptRun two(script, {"--size", "384x512"}, data);
    ASSERT_EQ(one.result.exitStatus, 0) << one.result.err;
    ASSERT_EQ(two.result.exitStatus, 0) << two.result.err;
    // Two empty texts are equal as well, so each comparison is paired with a check that there is
    // something to compare.
    EXPECT_FALSE(readFile(one.log).empty());
    EXPECT_EQ(readFile(one.log), readFile(two.log));
    for (const char* name : {"first", "scaled", "last"}) {
        EXPECT_FALSE(readFile(one.shot(name)).empty()) << name;
        EXPECT_EQ(readFile(one.shot(name)), readFile(two.shot(name))) << name;
    }
}

TEST(HeadlessScript, MalformedScriptGivesOneFileLineErrorAndPlaysNothing) {
    const ScriptRun run("wait 1\n# fine so far\njump 3 4\n");
    EXPECT_EQ(run.result.exitStatus, 2);
    EXPECT_EQ(run.result.err, run.script + ":3: unknown command 'jump'\n");
    EXPECT_EQ(run.result.out, "");
    EXPECT_FALSE(std::filesystem::exists(run.log));
}

TEST(HeadlessScript, StretchesDesignPointsOntoAnySurfaceSize) {
    // The tap is given in design points on a surface half as wide and high, so x 398 has to land
    // at surface x 199. The log line of the splash test shows that it still reaches the same
    // target.
    const ScriptRun run("wait 0.2\ntap 398 177\nshot small\n", {"--size", "384x512"});
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.err;
    EXPECT_TRUE(logHasInOrder(run.logLines(), {"I/tinselfit: method called"}));
    const std::optional<engine::Image> shot = engine::decodePngFile(run.shot("small"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 384);
    EXPECT_EQ(shot->height, 512);
}

TEST(HeadlessScript, ALostSurfaceIsRebuiltAndTheSceneStaysAsItWas) {
    const ScriptRun run("wait 0.5\nshot before\nsurface-lost\nshot after\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.err;
    // No wait stands between the loss and the second shot, so the scene has no time to move on and
    // the files can be compared byte for byte. The single scene line below shows that the screen
    // was not opened again.
    EXPECT_EQ(readFile(run.shot("before")), readFile(run.shot("after")));
    const std::vector<std::string> log = run.logLines();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return startsWith(line, "I/Scene: "); }),
              1);
}

TEST(HeadlessScript, HostLifecycleAndStoreCommandsReachTheGame) {
    // The order matters: store-bool comes before ScaleMyView, so the flag is already stored when
    // the view is scaled.
    const ScriptRun run(
        "wait 0.1\npause\nresume\nhost saveShareCallback\nhost isAdColonyAdAvailable\n"
        "host AdColonyVideoShown\nstore-bool Ad_Gravity_Bottom true\nhost ScaleMyView 90\n"
        "back\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.err;
    const std::vector<std::string> log = run.logLines();
    // The expected lines follow the script's order, from the volumes that pause sets to 0 to the
    // call on the host that back makes, so a command that does nothing or answers late breaks the
    // chain.
    EXPECT_TRUE(logHasInOrder(
        log, {"I/Audio: musicVolume(0)", "I/Audio: effectsVolume(0)", "I/tinselfit: Sharing Done",
              "I/MessageBox: AdColony ad Available | AdColony ad Available",
              "I/MessageBox: AdColony Video Compelte | AdColony Video Compelte",
              "I/tinselfit: 90 View Scale", "I/Host: Tinselfit.getInstance()"}))
        << readFile(run.log);
    // With the bar at the bottom, as the host stored it, no "Scale :e" line is written.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) {
                                return startsWith(line, "I/tinselfit: Scale :e");
                            }),
              0);
}

struct Failure {
    const char* name;
    const char* script;
    std::vector<std::string> extra;
    // Only the start of the message after "tinselfit: " is compared, so its end may differ from
    // system to system.
    const char* errorStart;

    friend void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }
};

class FailingRun : public testing::TestWithParam<Failure> {};

TEST_P(FailingRun, ExitsWithOneAndOneLineSayingWhy) {
    const Failure& failure = GetParam();
    ScriptRun run(failure.script, failure.extra);
    EXPECT_EQ(run.result.exitStatus, 1);
    EXPECT_TRUE(startsWith(run.result.err, std::string("tinselfit: ") + failure.errorStart))
        << run.result.err;
    // The prefix check alone would accept more output after the first line, so the lines are
    // counted too.
    EXPECT_EQ(lines(run.result.err).size(), 1u) << run.result.err;
}

// /dev/zero and /dev/urandom never end and report no size, so the 16 MiB limit has to hold while
// reading; without it the run would not finish. Paths under /proc/x serve as unwritable ones
// because no folder can be made in /proc, even by root.
INSTANTIATE_TEST_SUITE_P(
    Every, FailingRun,
    testing::Values(Failure{"MissingScript",
                            "",
                            {"--script", "/nonexistent/a.script"},
                            "cannot read /nonexistent/a.script"},
                    Failure{"EndlessDevice",
                            "",
                            {"--script", "/dev/zero"},
                            "cannot read /dev/zero: larger than 16 MiB"},
                    Failure{"RandomDevice",
                            "",
                            {"--script", "/dev/urandom"},
                            "cannot read /dev/urandom: larger than 16 MiB"},
                    Failure{"MissingResources",
                            "wait 1\n",
                            {"--resources", "/nonexistent"},
                            "no resource pack at /nonexistent"},
                    Failure{"UnwritableShots", "wait 0.1\nshot a\n", {"--shots", "/proc/x"}, ""},
                    Failure{"UnwritableLog",
                            "wait 1\n",
                            {"--log", "/proc/x/log"},
                            "cannot write the log file /proc/x/log"}),
    [](const testing::TestParamInfo<Failure>& param) { return param.param.name; });

TEST(HeadlessScript, ShotThatCannotBeSavedNamesItsLine) {
    const ScriptRun run("wait 0.1\n\nshot a\n", {"--shots", "/proc/x"});
    EXPECT_EQ(run.result.exitStatus, 1);
    EXPECT_TRUE(startsWith(run.result.err, "tinselfit: " + run.script + ":3: cannot make the"))
        << run.result.err;
}

}  // namespace
}  // namespace desktop
