/*
 * Takes the built-in demo from script to contact sheet. The shots folder, the script, the resource
 * pack and the log are settled in that order before anything is played, and the first that fails
 * ends the run with its own outcome. Playing saves the shots as PNG files, and the sheet is then
 * built from those files, not from pictures kept in memory.
 */
#include "demo_run.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "contact_sheet.h"
#include "desktop/headless_run.h"
#include "engine/image.h"
#include "file_log_sink.h"
#include "script/demo.h"
#include "script/parser.h"

namespace desktop {
namespace {

/// The shots as saved, each as its thumbnail with its name; a shot that cannot be read back is
/// left out.
std::vector<LabelledShot> savedShots(const std::vector<std::string>& names,
                                     const std::filesystem::path& folder) {
    std::vector<LabelledShot> shots;
    for (const std::string& name : names) {
        if (std::optional<engine::Image> image =
                engine::decodePngFile((folder / (name + ".png")).string())) {
            // The full-size picture is released at the end of each round; only its thumbnail
            // stays.
            shots.push_back({name, thumbnailOf(*image)});
        }
    }
    return shots;
}

}  // namespace

RunOutcome runDemo(const Options& options, RunFolders folders) {
    // `folders` is this function's own copy, so the default set here reaches playHeadless without
    // changing the caller's folders.
    if (folders.shots.empty()) {
        folders.shots = (std::filesystem::path(folders.data) / "demo").string();
    }
    const std::filesystem::path shotsFolder = folders.shots;
    std::error_code error;
    // An existing folder is no error. This has to precede opening the log, which by default lies
    // in this folder.
    std::filesystem::create_directories(shotsFolder, error);
    if (error) {
        return RunOutcome::failure("cannot make the demo's folder " + folders.shots + ": " +
                                   error.message());
    }
    const script::ParsedScript parsed =
        script::parseScript(script::demoScriptText(), script::kDemoScriptName);
    if (parsed.error) {
        return RunOutcome::malformedScript(parsed.error->text());
    }
    if (std::string missing = missingResourcePack(folders.resources); !missing.empty()) {
        return RunOutcome::failure(missing);
    }
    const std::string logPath =
        options.logFile.empty() ? (shotsFolder / "demo.log").string() : options.logFile;
    std::string why;
    // Declared at function level because the log goes to the file only while this object lives,
    // and the run below must fall within that time.
    LogDestination log;
    if (!log.open(logPath, why)) {
        return RunOutcome::failure(why);
    }

    std::printf("Playing the demo without a window...\n");
    // Makes the message appear before the long run even when stdout is buffered, as it is in a
    // pipe.
    std::fflush(stdout);
    const HeadlessRun run =
        playHeadless(parsed.script, options.size.value_or(script::SurfaceSize{}), folders);
    if (run.outcome.status != kExitDone) {
        return run.outcome;
    }
    const std::string sheetPath = (shotsFolder / kContactSheetName).string();
    const engine::Image sheet = makeContactSheet(savedShots(run.shotNames, shotsFolder));
    // The sheet is empty when no shot was saved or none could be read back, and that counts as a
    // failure too.
    if (sheet.empty() || !engine::writePngFileAtomic(sheet, sheetPath)) {
        return RunOutcome::failure("cannot write the contact sheet " + sheetPath);
    }
    std::printf("Shots (%zu): %s\nContact sheet: %s\nLog: %s\n", run.shotNames.size(),
                folders.shots.c_str(), sheetPath.c_str(), logPath.c_str());
    return RunOutcome::done();
}

}  // namespace desktop
