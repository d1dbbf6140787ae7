#pragma once

#include <memory>
#include <string>

#include "engine/gles2_renderer.h"
#include "engine/recording_audio.h"
#include "game_controls.h"
#include "web_audio.h"
#include "web_host.h"
#include "webgl_context.h"

namespace web {

/// The game on the page's canvas, driven through its entry points as a host drives it: the
/// page's host object, Web Audio, the GLES 2.0 renderer on WebGL. Scripts and the player's
/// own pointer drive it alike.
class WebSession final : public desktop::GameControls {
  public:
    /// `context` must be current and outlive the session.
    WebSession(WebGlContext& context, std::string resources, std::string data);
    ~WebSession() override;
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    /// Hands the platform to the game and calls nativeInit with the canvas's size, which stays
    /// the view's size for touches from then on. A scripted run plays as the native runner
    /// plays it, on any machine (PlatformSetup::reproducible).
    void start(bool scripted);
    /// The canvas's drawing buffer changed size: frames fill it; touches keep the view size.
    void resizeDrawable(int width, int height);
    bool paused() const { return paused_; }
    /// True from a lost context until the browser gives it back and the game rebuilt it.
    bool waitingForContext() const { return waitingForContext_; }
    /// The browser gave the context back: makes it again and calls nativeInit.
    void contextRestored();
    /// The browser took the context away by itself.
    void contextLost();

    desktop::SurfaceSize surfaceSize() const override { return surface_; }
    void touchDown(desktop::ViewPoint at) override;
    void touchMove(desktop::ViewPoint at) override;
    void touchUp(desktop::ViewPoint at) override;
    void backKey() override;
    void pause() override;
    void resume() override;
    /// Asks the browser to take the context away; the game is rebuilt when it is back.
    void surfaceLost() override;
    void hostCall(desktop::HostMethod method, const std::string& text) override;
    void storeBool(const std::string& key, bool value) override;
    void frame() override;
    std::string shot(const std::string& name) override;

  private:
    WebGlContext& context_;
    std::string resources_;
    std::string data_;
    desktop::SurfaceSize surface_;
    std::unique_ptr<engine::Gles2Renderer> renderer_;
    WebHost host_;
    WebMessageBox messageBox_;
    WebAudioBackend audio_;
    /// Every audio command also goes to the log, as in the other builds.
    engine::LoggedAudioBackend loggedAudio_{audio_};
    bool paused_ = false;
    bool waitingForContext_ = false;
};

}  // namespace web
