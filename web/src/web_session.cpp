/*
 * Ties the game session to a WebGL context that can go away and return, using one flag that holds
 * back frames from the loss until the context is made again.
 */
#include "web_session.h"

#include "engine/image.h"
#include "page_calls.h"
#include "web_platform.h"

namespace web {

WebSession::WebSession(WebGlContext& context, std::string resources, std::string data)
    : Session(context),
      context_(context),
      resources_(std::move(resources)),
      data_(std::move(data)) {}

void WebSession::start(bool scripted) {
    Session::start(
        webPlatform({renderer(), loggedAudio, host, messageBox}, resources_, data_, scripted));
}

void WebSession::contextLost() {
    waitingForContext_ = true;
}

void WebSession::contextRestored() {
    // On failure the flag stays set, so frame() keeps doing nothing and a script runs no further
    // steps.
    if (!context_.recreate()) {
        return;
    }
    waitingForContext_ = false;
    tinselfit::nativeInit(surfaceSize().width, surfaceSize().height);
}

void WebSession::surfaceLost() {
    // Set before asking the page, so no frame runs in the time until the browser reports the loss.
    waitingForContext_ = true;
    tinselfit_page_lose_context();
}

void WebSession::frame() {
    if (!waitingForContext_) {
        Session::frame();
    }
}

std::string WebSession::shot(const std::string& name) {
    const std::vector<std::uint8_t> png = engine::encodePng(renderer().readFrame());
    if (png.empty()) {
        return "cannot encode the shot " + name;
    }
    tinselfit_page_shot(name.c_str(), png.data(), static_cast<int>(png.size()));
    return {};
}

}  // namespace web
