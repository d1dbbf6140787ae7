#include "web_session.h"

#include "app/entry_points.h"
#include "app/game_lifetime.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "page_calls.h"
#include "web_platform.h"

namespace web {
namespace {

std::vector<tinselfit::TouchPoint> oneFinger(desktop::ViewPoint at) {
    return {{0, at.x, at.y}};
}

}  // namespace

WebSession::WebSession(WebGlContext& context, std::string resources, std::string data)
    : context_(context),
      resources_(std::move(resources)),
      data_(std::move(data)),
      surface_{context.surfaceSize().width, context.surfaceSize().height},
      renderer_(std::make_unique<engine::Gles2Renderer>(context)) {}

WebSession::~WebSession() {
    tinselfit::endGame();
    renderer_.reset();
}

void WebSession::start(bool scripted) {
    tinselfit::configurePlatform(
        webPlatform({*renderer_, loggedAudio_, host_, messageBox_}, resources_, data_, scripted));
    tinselfit::nativeInit(surface_.width, surface_.height);
}

void WebSession::resizeDrawable(int width, int height) {
    renderer_->setSurfaceSize(width, height);
}

void WebSession::contextLost() {
    waitingForContext_ = true;
}

void WebSession::contextRestored() {
    if (!context_.recreate()) {
        return;
    }
    waitingForContext_ = false;
    tinselfit::nativeInit(surface_.width, surface_.height);
}

void WebSession::touchDown(desktop::ViewPoint at) {
    tinselfit::touchesBegan(oneFinger(at));
}

void WebSession::touchMove(desktop::ViewPoint at) {
    tinselfit::touchesMoved(oneFinger(at));
}

void WebSession::touchUp(desktop::ViewPoint at) {
    tinselfit::touchesEnded(oneFinger(at));
}

void WebSession::backKey() {
    tinselfit::backKeyPressed();
}

void WebSession::pause() {
    paused_ = true;
    tinselfit::enterBackground();
}

void WebSession::resume() {
    paused_ = false;
    tinselfit::enterForeground();
}

void WebSession::surfaceLost() {
    waitingForContext_ = true;
    tinselfit_page_lose_context();
}

void WebSession::hostCall(desktop::HostMethod method, const std::string& text) {
    switch (method) {
        case desktop::HostMethod::ScaleMyView:
            tinselfit::ScaleMyView(text);
            return;
        case desktop::HostMethod::saveShareCallback:
            tinselfit::saveShareCallback();
            return;
        case desktop::HostMethod::isAdColonyAdAvailable:
            tinselfit::isAdColonyAdAvailable();
            return;
        case desktop::HostMethod::AdColonyVideoShown:
            tinselfit::AdColonyVideoShown();
            return;
    }
}

// The page is the host and shares the game's one thread, so it writes the store directly.
void WebSession::storeBool(const std::string& key, bool value) {
    engine::Engine* game = engine::Engine::currentOrNull();
    if (game == nullptr) {
        engine::logf(engine::LogLevel::Warn, "Host", "store %s: the game has not started; ignored",
                     key.c_str());
        return;
    }
    game->store().setBool(key, value);
    game->store().flush();
}

void WebSession::frame() {
    if (waitingForContext_) {
        return;
    }
    tinselfit::renderFrame(static_cast<float>(desktop::kFrameSeconds));
}

std::string WebSession::shot(const std::string& name) {
    const std::vector<std::uint8_t> png = engine::encodePng(renderer_->readFrame());
    if (png.empty()) {
        return "cannot encode the shot " + name;
    }
    tinselfit_page_shot(name.c_str(), png.data(), static_cast<int>(png.size()));
    return {};
}

}  // namespace web
