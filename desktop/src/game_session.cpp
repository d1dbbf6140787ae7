/*
 * Passes touches, keys, host calls and frames on to the game's entry points, which are free
 * functions, so the game itself is not a member here. The session owns what the game is handed:
 * the renderer, the host and the message box. start() comes first, then input and frames in any
 * number, and the destructor ends the game before those parts go. Shots and frame times are
 * gathered along the way.
 */
#include "game_session.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#include "app/desktop_platform.h"
#include "app/entry_points.h"
#include "app/game_lifetime.h"
#include "engine/image.h"
#include "engine/log.h"

namespace desktop {
namespace {

// The leading 0 is the same for down, move and up, so the three read as one finger.
std::vector<tinselfit::TouchPoint> oneFinger(ViewPoint at) {
    return {{0, at.x, at.y}};
}

}  // namespace

GameSession::GameSession(engine::GraphicsContext& context, engine::AudioBackend& audio,
                         RunFolders folders, ContextLoss loseContext)
    : context_(context),
      audio_(audio),
      folders_(std::move(folders)),
      loseContext_(std::move(loseContext)),
      surface_{context.surfaceSize().width, context.surfaceSize().height},
      renderer_(std::make_unique<engine::Gles2Renderer>(context)) {}

GameSession::~GameSession() {
    // Must run before the members are destroyed: host_ and messageBox_ would otherwise be gone
    // while the game could still call them.
    tinselfit::endGame();
    renderer_.reset();
}

void GameSession::start() {
    // A window session may be recorded, and a script must replay it to the same result.
    tinselfit::configurePlatform(tinselfit::desktopPlatform(
        {*renderer_, audio_, host_, messageBox_},
        {{folders_.resources}, folders_.resourceSource, folders_.data}, true));
    // Comes after configurePlatform, which supplies what the game is to run on.
    tinselfit::nativeInit(surface_.width, surface_.height);
}

void GameSession::resizeDrawable(int width, int height) {
    // Only the renderer learns the new size; surface_, which surfaceSize() and nativeInit use, is
    // left alone.
    renderer_->setSurfaceSize(width, height);
}

std::string GameSession::shotPath(const std::string& name) const {
    return (std::filesystem::path(folders_.shots) / (name + ".png")).string();
}

void GameSession::touchDown(ViewPoint at) {
    tinselfit::touchesBegan(oneFinger(at));
}

void GameSession::touchMove(ViewPoint at) {
    tinselfit::touchesMoved(oneFinger(at));
}

void GameSession::touchUp(ViewPoint at) {
    tinselfit::touchesEnded(oneFinger(at));
}

void GameSession::backKey() {
    tinselfit::backKeyPressed();
}

void GameSession::pause() {
    // The flag only answers paused(): frame() does not read it and still calls renderFrame.
    paused_ = true;
    tinselfit::enterBackground();
}

void GameSession::resume() {
    paused_ = false;
    tinselfit::enterForeground();
}

void GameSession::surfaceLost() {
    // Three steps in a fixed order: the old context is taken away, a new one is made, and
    // nativeInit runs again because GL objects do not outlive their context.
    if (loseContext_) {
        loseContext_();
    }
    // A failure is logged but does not stop the run; nativeInit is called either way.
    if (!context_.recreate()) {
        engine::logf(engine::LogLevel::Error, "Player",
                     "the graphics context could not be made again: frames stay blank");
    }
    tinselfit::nativeInit(surface_.width, surface_.height);
}

void GameSession::hostCall(HostMethod method, const std::string& text) {
    // Only ScaleMyView uses `text`; the other methods ignore it. Without a default case a compiler
    // can warn about a HostMethod that has none here.
    switch (method) {
        case HostMethod::ScaleMyView:
            tinselfit::ScaleMyView(text);
            return;
        case HostMethod::saveShareCallback:
            tinselfit::saveShareCallback();
            return;
        case HostMethod::isAdColonyAdAvailable:
            tinselfit::isAdColonyAdAvailable();
            return;
        case HostMethod::AdColonyVideoShown:
            tinselfit::AdColonyVideoShown();
            return;
    }
}

void GameSession::storeBool(const std::string& key, bool value) {
    tinselfit::writeStoreBoolAsHost(key, value);
}

void GameSession::frame() {
    const auto start = std::chrono::steady_clock::now();
    // The game advances by a fixed step. The clock read above goes into the timings alone, so a
    // slow machine does not change what the game does.
    tinselfit::renderFrame(static_cast<float>(kFrameSeconds));
    if (timingFrames_) {
        // Reading a pixel cannot finish before everything asked of the GPU is drawn.
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        // Measured from before renderFrame to after the pixel is read, so it covers the game's own
        // work as well as the drawing.
        frameMilliseconds_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    // The log has every host call; keeping them too would grow with the length of the run.
    host_.clearCalls();
}

// Returns an empty text on success and otherwise the reason for the failure, which is left to the
// caller to report.
std::string GameSession::shot(const std::string& name) {
    std::error_code error;
    std::filesystem::create_directories(folders_.shots, error);
    if (error) {
        return "cannot make the shots folder " + folders_.shots + ": " + error.message();
    }
    const std::string path = shotPath(name);
    if (!engine::writePngFileAtomic(renderer_->readFrame(), path)) {
        return "cannot write the shot " + path;
    }
    // Recorded only once the file is written, so shotNames() does not list a shot that failed.
    shotNames_.push_back(name);
    return {};
}

}  // namespace desktop
