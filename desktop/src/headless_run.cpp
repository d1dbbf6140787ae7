#include "desktop/headless_run.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/egl_headless_context.h"
#include "engine/recording_audio.h"
#include "script/player.h"

namespace desktop {

std::string missingResourcePack(const std::string& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        return {};
    }
    return "no resource pack at " + folder +
           " (build the 'resources' target, or give --resources DIR)";
}

namespace {

std::string writeFrameTimes(const std::vector<double>& milliseconds, const std::string& path) {
    std::ofstream file(path);
    for (const double frame : milliseconds) {
        file << frame << '\n';
    }
    file.close();
    return file ? std::string() : "cannot write the frame times to " + path;
}

}  // namespace

HeadlessRun playHeadless(const script::Script& script, script::SurfaceSize surface,
                         const RunFolders& folders) {
    HeadlessRun run;
    // A pbuffer is a surface like the window's: llvmpipe rounds some blended pixels of a
    // framebuffer object's texture apart from it by 1/255, and a replay must show what the
    // window showed.
    const std::unique_ptr<engine::EglHeadlessContext> context = engine::EglHeadlessContext::create(
        surface.width, surface.height, engine::EglHeadlessContext::Surface::Pbuffer);
    if (!context) {
        run.outcome =
            RunOutcome::failure("no OpenGL ES 2.0 context without a display (EGL); see the log");
        return run;
    }
    // The log has every command; the run keeps none, however long it is. Each sound is checked
    // as the window's player would load it, so a bad one is logged here too.
    engine::RecordingAudioBackend audio(engine::logAudioCommand,
                                        engine::RecordingAudioBackend::Keeping::Nothing,
                                        engine::RecordingAudioBackend::Checking::SoundFiles);
    DesktopSession session(*context, audio, folders, [&context] { context->lose(); });
    session.start();
    if (!folders.frameTimes.empty()) {
        session.timeFrames();
    }
    std::string failure = script::playScript(script, session);
    if (failure.empty() && !folders.frameTimes.empty()) {
        failure = writeFrameTimes(session.frameMilliseconds(), folders.frameTimes);
    }
    if (!failure.empty()) {
        run.outcome = RunOutcome::failure(failure);
    }
    run.shotNames = session.shotNames();
    return run;
}

}  // namespace desktop
