#pragma once

#include <string>

#include "engine/recording_audio.h"
#include "session/session.h"
#include "web_audio.h"
#include "web_host.h"
#include "webgl_context.h"

namespace web {

/// The page's host, message box and audio: made before the session and gone after it, since
/// the game may call them until it ends.
struct WebHostParts {
    WebHost host;
    WebMessageBox messageBox;
    WebAudioBackend audio;
    /// Every audio command also goes to the log, as in the other builds.
    engine::LoggedAudioBackend loggedAudio{audio};
};

/// The game on the page's canvas: the page's host object, Web Audio, WebGL, which the browser
/// takes away and gives back when it likes. Scripts and the player's own pointer drive it
/// alike.
class WebSession final : private WebHostParts, public session::Session {
  public:
    /// `context` must be current and outlive the session.
    WebSession(WebGlContext& context, std::string resources, std::string data);

    /// Hands the platform to the game and calls nativeInit. A scripted run plays as the native
    /// runner plays it, on any machine (PlatformSetup::reproducible).
    void start(bool scripted);
    /// True from a lost context until the browser gives it back and the game rebuilt it.
    bool waitingForContext() const { return waitingForContext_; }
    /// The browser gave the context back: makes it again and calls nativeInit.
    void contextRestored();
    /// The browser took the context away by itself.
    void contextLost();

    /// Asks the browser to take the context away; the game is rebuilt when it is back.
    void surfaceLost() override;
    /// Nothing while the context is away.
    void frame() override;
    /// Hands the frame to the page as a PNG.
    std::string shot(const std::string& name) override;

  private:
    WebGlContext& context_;
    std::string resources_;
    std::string data_;
    bool waitingForContext_ = false;
};

}  // namespace web
