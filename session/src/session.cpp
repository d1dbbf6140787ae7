/*
 * Drives the game through its entry points on behalf of a host. The surface size is read once at
 * construction and given to nativeInit, both at the start and after a lost surface; a resized
 * drawable reaches only the renderer. Touches, keys, pauses and frames are forwarded directly,
 * while store writes go through callOnDrawingThread.
 */
#include "session/session.h"

#include "app/game_lifetime.h"
#include "engine/engine.h"
#include "engine/key_value_store.h"
#include "engine/log.h"

namespace session {
namespace {

// Scripted touches share the id 0, so a down, its moves and its up belong to one finger.
std::vector<tinselfit::TouchPoint> oneFinger(script::ViewPoint at) {
    return {{0, at.x, at.y}};
}

}  // namespace

Session::Session(engine::GraphicsContext& context, ContextLoss loseContext)
    : context_(context),
      loseContext_(std::move(loseContext)),
      surface_{context.surfaceSize().width, context.surfaceSize().height},
      renderer_(std::make_unique<engine::Gles2Renderer>(context)) {}

Session::~Session() {
    tinselfit::endGame();
    // Comes after endGame, since the platform handed to the game may point at this renderer.
    renderer_.reset();
}

void Session::start(const tinselfit::PlatformSetup& setup) {
    // The platform has to be in place before nativeInit launches the game on it.
    tinselfit::configurePlatform(setup);
    tinselfit::nativeInit(surface_.width, surface_.height);
}

void Session::resizeDrawable(int width, int height) {
    renderer_->setSurfaceSize(width, height);
}

void Session::touches(TouchPhase phase, const std::vector<tinselfit::TouchPoint>& fingers) {
    switch (phase) {
        case TouchPhase::Began:
            tinselfit::touchesBegan(fingers);
            return;
        case TouchPhase::Moved:
            tinselfit::touchesMoved(fingers);
            return;
        case TouchPhase::Ended:
            tinselfit::touchesEnded(fingers);
            return;
        case TouchPhase::Cancelled:
            tinselfit::touchesCancelled(fingers);
            return;
    }
}

void Session::touchDown(script::ViewPoint at) {
    touches(TouchPhase::Began, oneFinger(at));
}

void Session::touchMove(script::ViewPoint at) {
    touches(TouchPhase::Moved, oneFinger(at));
}

void Session::touchUp(script::ViewPoint at) {
    touches(TouchPhase::Ended, oneFinger(at));
}

void Session::backKey() {
    tinselfit::backKeyPressed();
}

void Session::pause() {
    paused_ = true;
    tinselfit::enterBackground();
}

void Session::resume() {
    paused_ = false;
    tinselfit::enterForeground();
}

// The order matters: the old context goes first, if the host gave a way to drop it, then a new one
// is made, and nativeInit comes last. A failed recreate is logged and nativeInit is still called.
void Session::surfaceLost() {
    if (loseContext_) {
        loseContext_();
    }
    if (!context_.recreate()) {
        engine::logf(engine::LogLevel::Error, "Player",
                     "the graphics context could not be made again: frames stay blank");
    }
    tinselfit::nativeInit(surface_.width, surface_.height);
}

// Only ScaleMyView uses the text; the other methods ignore it.
void Session::hostCall(script::HostMethod method, const std::string& text) {
    switch (method) {
        case script::HostMethod::ScaleMyView:
            tinselfit::ScaleMyView(text);
            return;
        case script::HostMethod::saveShareCallback:
            tinselfit::saveShareCallback();
            return;
        case script::HostMethod::isAdColonyAdAvailable:
            tinselfit::isAdColonyAdAvailable();
            return;
        case script::HostMethod::AdColonyVideoShown:
            tinselfit::AdColonyVideoShown();
            return;
    }
}

void Session::storeBool(const std::string& key, bool value) {
    writeStoreBoolAsHost(key, value);
}

// Each call advances the game by the fixed kFrameSeconds, however much real time has passed.
void Session::frame() {
    tinselfit::renderFrame(static_cast<float>(script::kFrameSeconds));
}

std::string Session::shot(const std::string& name) {
    return "this player keeps no shots: " + name + " is not saved";
}

void writeStoreBoolAsHost(const std::string& key, bool value) {
    // Key and value are captured by copy, because the call may run after this function has
    // returned.
    tinselfit::callOnDrawingThread([key, value] {
        // Looked up when the call runs, not when it is made, so the engine of that moment gets the
        // value.
        engine::Engine* game = engine::Engine::currentOrNull();
        if (game == nullptr) {
            engine::logf(engine::LogLevel::Warn, "Host",
                         "store %s: the game has not started; ignored", key.c_str());
            return;
        }
        game->store().setBool(key, value);
        game->store().flush();
    });
}

}  // namespace session
