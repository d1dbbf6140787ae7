/*
 * Runs the game in an SDL window, turning window input into script commands for a session.
 * runWindow checks for a display and the resource pack, then opens the log, the optional
 * recording, the window and the sound, in that order, before it starts the session. WindowLoop
 * then repeats until quit: it polls events into the input, asks the pacer how many steps to run,
 * plays commands or idle frames, and presents. A recorder, when there is one, is told of the same
 * commands and idle frames the session runs.
 */
#include "window_run.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "desktop/headless_run.h"
#include "engine/log.h"
#include "engine/recording_audio.h"
#include "engine/sdl_audio.h"
#include "engine/sdl_window_context.h"
#include "file_log_sink.h"
#include "frame_pacer.h"
#include "script/player.h"
#include "script_recorder.h"
#include "window_input.h"

namespace desktop {
namespace {

constexpr const char* kTag = "Player";

/// SDL's video without a display: its offscreen and dummy drivers count only when asked for.
bool displayAvailable() {
    const bool driverAsked = std::getenv("SDL_VIDEODRIVER") != nullptr;
    // With no driver asked for and neither X11 nor Wayland announced in the environment, SDL is
    // not started at all.
    if (!driverAsked && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool virtualDriver = driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
                               std::strcmp(driver, "dummy") == 0;
    // SDL can fall back to a virtual driver by itself. The subsystem is shut down here because a
    // false result means the caller creates no VideoSubsystem to do it; on true it stays up.
    if (virtualDriver && !driverAsked) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

/// Keeps SDL's video up for the run.
struct VideoSubsystem {
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// The window's size: as asked, or the largest 3:4 window within 90% of the usable screen.
script::SurfaceSize windowSize(const Options& options) {
    if (options.size) {
        return *options.size;
    }
    SDL_Rect usable{};
    // Without usable bounds the result is a default-constructed SurfaceSize.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return {};
    }
    // The smaller ratio decides, so both sides fit. For a 3:4 design on a usable area of 1920 x
    // 1000 the height limits: 90% of it gives about 675 x 900.
    const float scale = 0.9f * std::min(static_cast<float>(usable.w) / script::kDesignWidth,
                                        static_cast<float>(usable.h) / script::kDesignHeight);
    return {std::max(1, static_cast<int>(script::kDesignWidth * scale)),
            std::max(1, static_cast<int>(script::kDesignHeight * scale))};
}

/// The sound device, or SDL's dummy one (which plays nothing) when none opens.
std::unique_ptr<engine::SdlMixerAudioBackend> openSound() {
    auto sound = std::make_unique<engine::SdlMixerAudioBackend>();
    // A driver named in the environment is respected: if that one does not open, the closed
    // backend is returned as it is.
    if (!sound->isOpen() && std::getenv("SDL_AUDIODRIVER") == nullptr) {
        // The backend has said there is no sound device; SDL's dummy one keeps the game going.
        sound.reset();
        // The variable is set for the whole process, and before the second backend is made,
        // because SDL reads it when its audio starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        sound = std::make_unique<engine::SdlMixerAudioBackend>();
    }
    return sound;
}

// The size in screen units, which SDL's mouse events use too; the drawable may have more pixels.
script::SurfaceSize pointSize(SDL_Window* window) {
    script::SurfaceSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

/// "screenshot-N" with the first N whose file is not there yet.
std::string freeScreenshotName(const DesktopSession& session) {
    for (int n = 1;; ++n) {
        const std::string name = "screenshot-" + std::to_string(n);
        std::error_code error;
        // The error_code overload does not throw; on an error it reports false, so the name is
        // returned and saving the file decides. With 1 and 3 taken the result is screenshot-2.
        if (!std::filesystem::exists(session.shotPath(name), error)) {
            return name;
        }
    }
}

// Holds references to the context and session and a plain pointer to the recorder, so all three
// must outlive the loop.
class WindowLoop {
  public:
    WindowLoop(engine::SdlWindowContext& context, DesktopSession& session, ScriptRecorder* recorder)
        : context_(context), session_(session), recorder_(recorder) {}

    void run() {
        while (true) {
            SDL_Event event;
            // The whole event queue is drained before any step, so the steps see all input that
            // has arrived.
            while (SDL_PollEvent(&event)) {
                input_.handle(event, pointSize(context_.window()));
            }
            if (input_.quitRequested()) {
                return;
            }
            if (input_.takeResize()) {
                // The session draws in pixels, so it gets the drawable size and not the window's
                // size in points.
                const engine::SurfaceSize drawable = context_.surfaceSize();
                session_.resizeDrawable(drawable.width, drawable.height);
            }
            // Pending input still goes on to step() while paused, so that a command can reach the
            // paused session.
            if (session_.paused() && !input_.hasPending()) {
                // Sleeps up to 100 ms instead of spinning. With a null pointer SDL leaves the
                // event in the queue, and the poll above picks it up on the next pass.
                SDL_WaitEventTimeout(nullptr, 100);
                pacer_.restart();
                continue;
            }
            step(pacer_.waitForSteps());
        }
    }

  private:
    /// Each step delivers at most one command, which runs its own frame, or runs an idle frame.
    void step(int steps) {
        for (int i = 0; i < steps; ++i) {
            // With three steps and one waiting command, the first step plays the command and the
            // other two run idle frames.
            if (std::optional<script::Command> command = input_.next()) {
                record(*command);
                script::playCommand(*command, session_);
            } else {
                session_.frame();
                // Only idle frames are reported here; a command runs its own frame and has been
                // recorded above, so no frame is noted twice.
                if (recorder_ != nullptr) {
                    recorder_->idleFrame();
                }
            }
        }
        // The request is taken before the pause is looked at, and the shot comes before the swap,
        // after which the back buffer's contents are undefined.
        if (input_.takeScreenshotRequest() && !session_.paused()) {
            saveScreenshot();
        }
        if (!session_.paused()) {
            context_.present();
        }
    }

    void saveScreenshot() {
        const std::string name = freeScreenshotName(session_);
        const std::string failure = session_.shot(name);
        if (!failure.empty()) {
            engine::logf(engine::LogLevel::Error, kTag, "%s", failure.c_str());
            return;
        }
        // Recorded only once the shot has succeeded, so a failed one leaves no command in the
        // recording.
        record(script::command::Shot{name});
        engine::logf(engine::LogLevel::Info, kTag, "screenshot %s",
                     session_.shotPath(name).c_str());
        std::printf("Screenshot: %s\n", session_.shotPath(name).c_str());
        // Flushed at once, so that a program reading the output through a pipe sees the path
        // without delay.
        std::fflush(stdout);
    }

    void record(const script::Command& command) {
        if (recorder_ != nullptr) {
            recorder_->record(command);
        }
    }

    engine::SdlWindowContext& context_;
    DesktopSession& session_;
    ScriptRecorder* recorder_;
    WindowInput input_;
    FramePacer pacer_;
};

}  // namespace

// An empty result means there is no display and nothing was started; a failure means there is a
// display but the run could not be set up.
std::optional<RunOutcome> runWindow(const Options& options, RunFolders folders) {
    if (!displayAvailable()) {
        return std::nullopt;
    }
    // Takes over the subsystem that displayAvailable() left running, ahead of the other returns.
    // As it is declared first, it is destroyed after the window context.
    VideoSubsystem video;
    if (folders.shots.empty()) {
        folders.shots = (std::filesystem::path(folders.data) / "screenshots").string();
    }
    if (std::string missing = missingResourcePack(folders.resources); !missing.empty()) {
        return RunOutcome::failure(missing);
    }
    std::string why;
    LogDestination log;
    // Opened before the window, so that the reason for a failed window can be found in the log.
    if (!log.open(options.logFile, why)) {
        return RunOutcome::failure(why);
    }
    std::ofstream recording;
    if (!options.recordFile.empty()) {
        // An earlier recording under this name is emptied here, even if the window then fails to
        // open.
        recording.open(options.recordFile, std::ios::trunc);
        if (!recording) {
            return RunOutcome::failure("cannot write the recording " + options.recordFile);
        }
    }

    engine::SdlWindowContext::Options window;
    const script::SurfaceSize size = windowSize(options);
    window.width = size.width;
    window.height = size.height;
    const std::unique_ptr<engine::SdlWindowContext> context =
        engine::SdlWindowContext::create(window);
    if (!context) {
        return RunOutcome::failure("cannot open a window with OpenGL ES 2.0; see the log");
    }
    const std::unique_ptr<engine::SdlMixerAudioBackend> sound = openSound();
    engine::LoggedAudioBackend audio(*sound);
    // The session uses the context and the audio wrapper, and the wrapper uses the sound. Declared
    // in this order, they are destroyed in reverse, each before what it refers to.
    DesktopSession session(*context, audio, folders);
    std::optional<ScriptRecorder> recorder;
    if (recording.is_open()) {
        recorder.emplace(recording, session.surfaceSize());
    }
    session.start();
    WindowLoop(*context, session, recorder ? &*recorder : nullptr).run();
    if (recorder) {
        // Finishes the recording while its stream is still open; the stream is closed when this
        // function returns.
        recorder->finish();
    }
    return RunOutcome::done();
}

}  // namespace desktop
