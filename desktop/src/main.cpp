/*
 * Turns the command line into one run and that run's exit status. Parsed options are filled in
 * with default folders, and then run picks a window session, a script played headless, or the
 * headless demo. Whichever path is taken hands back a RunOutcome, which report prints to stderr
 * when there is something to say and reduces to the process's status.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "demo_run.h"
#include "desktop/headless_run.h"
#include "desktop/memory_policy.h"
#include "desktop/run_outcome.h"
#include "file_log_sink.h"
#include "folders.h"
#include "options.h"
#include "script/parser.h"
#include "script/text_file.h"
#include "window_run.h"

namespace desktop {
namespace {

RunFolders resolveFolders(const Options& options) {
    RunFolders folders;
    folders.resources =
        options.resourcesFolder.empty() ? defaultResourcesFolder() : options.resourcesFolder;
    folders.data = options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder;
    folders.shots = options.shotsFolder;
    folders.frameTimes = options.frameTimesFile;
    return folders;
}

// The script is read and parsed before the pack is checked and the log opened, so a mistake in the
// script is reported first. `folders` is a copy because the shots folder may be filled in below.
RunOutcome runScriptFile(const Options& options, RunFolders folders) {
    std::string why;
    const std::optional<std::string> text = script::readTextFile(options.scriptFile, why);
    if (!text) {
        return RunOutcome::failure(why);
    }
    const script::ParsedScript parsed = script::parseScript(*text, options.scriptFile);
    if (parsed.error) {
        return RunOutcome::malformedScript(parsed.error->text());
    }
    if (std::string missing = missingResourcePack(folders.resources); !missing.empty()) {
        return RunOutcome::failure(missing);
    }
    // Declared at function level so that it stays alive until playHeadless has returned.
    LogDestination log;
    if (!log.open(options.logFile, why)) {
        return RunOutcome::failure(why);
    }
    // The default follows the resolved data folder: --data /tmp/t puts the shots in /tmp/t/shots.
    if (folders.shots.empty()) {
        folders.shots = (std::filesystem::path(folders.data) / "shots").string();
    }
    return playHeadless(parsed.script, options.size.value_or(script::SurfaceSize{}), folders)
        .outcome;
}

RunOutcome run(const Options& options) {
    const RunFolders folders = resolveFolders(options);
    if (options.headless) {
        return options.scriptFile.empty() ? runDemo(options, folders)
                                          : runScriptFile(options, folders);
    }
    // An empty result means that there was no display, not that a window session failed; a failed
    // session comes back as an outcome.
    if (std::optional<RunOutcome> windowed = runWindow(options, folders)) {
        return *windowed;
    }
    // Falling back to the demo would leave the requested recording unwritten, so the run is
    // refused instead.
    if (!options.recordFile.empty()) {
        return RunOutcome::refused(
            "--record records a session in the window, and there is no display to open one on: "
            "run it on a desktop, or play a script with --headless --script FILE");
    }
    std::printf("No display: playing the headless demo instead of the window.\n");
    return runDemo(options, folders);
}

int report(const RunOutcome& outcome) {
    // A located message is printed as it stands, without the program's name in front.
    if (outcome.located) {
        std::fprintf(stderr, "%s\n", outcome.why.c_str());
    } else if (outcome.status != kExitDone) {
        std::fprintf(stderr, "tinselfit: %s\n", outcome.why.c_str());
    }
    return outcome.status;
}

}  // namespace
}  // namespace desktop

int main(int argc, char** argv) {
    using namespace desktop;
    // Comes first because the malloc setting affects only blocks allocated after it.
    returnFreedPicturesToTheSystem();
    const ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        return report(RunOutcome::refused(parsed.error));
    }
    if (parsed.options.help) {
        std::printf("%s", usageText().c_str());
        return kExitDone;
    }
    try {
        return report(run(parsed.options));
    } catch (const std::exception& error) {
        return report(RunOutcome::failure(std::string("stopped: ") + error.what()));
    } catch (...) {
        return report(RunOutcome::failure("stopped: an exception of unknown type"));
    }
}
