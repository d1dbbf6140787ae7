#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop_host.h"
#include "engine/audio.h"
#include "engine/gles2_renderer.h"
#include "engine/graphics_context.h"
#include "engine/resource_source.h"
#include "game_controls.h"

namespace desktop {

/// The folders a run uses, resolved from the command line and the defaults.
struct RunFolders {
    std::string resources;
    std::string data;
    std::string shots;
    /// Where a headless run writes each frame's milliseconds, one a line; empty: frames are
    /// not timed.
    std::string frameTimes;
    /// Where the resources come from instead of the folder `resources` (a benchmark's pack
    /// read as a phone's host reads it); none: that folder.
    std::shared_ptr<const engine::ResourceSource> resourceSource = {};
};

/// The game on a graphics context, driven through its entry points as a host drives it: the
/// desktop host and message box, the GLES 2.0 renderer, the given audio. One per process.
class GameSession final : public GameControls {
  public:
    /// What takes the context away as a lost surface does, before `recreate()` replaces it;
    /// nothing for contexts that can only be replaced.
    using ContextLoss = std::function<void()>;

    /// `context` must be current; it and `audio` must outlive the session.
    GameSession(engine::GraphicsContext& context, engine::AudioBackend& audio, RunFolders folders,
                ContextLoss loseContext = {});
    /// Ends the game, then releases the renderer while the context is still current.
    ~GameSession() override;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Hands the platform to the game and calls nativeInit with the context's surface size,
    /// which stays the view's size for touches from then on.
    void start();
    /// The window's drawable changed size: frames fill the new size; touches stay in the view
    /// size the game was started with.
    void resizeDrawable(int width, int height);
    /// True between pause() and resume(): frames draw nothing.
    bool paused() const { return paused_; }
    /// From now on every frame waits until the GPU has drawn it and its time is kept.
    void timeFrames() { timingFrames_ = true; }
    const std::vector<double>& frameMilliseconds() const { return frameMilliseconds_; }
    /// The shots saved so far, in order.
    const std::vector<std::string>& shotNames() const { return shotNames_; }
    std::string shotPath(const std::string& name) const;

    SurfaceSize surfaceSize() const override { return surface_; }
    void touchDown(ViewPoint at) override;
    void touchMove(ViewPoint at) override;
    void touchUp(ViewPoint at) override;
    void backKey() override;
    void pause() override;
    void resume() override;
    void surfaceLost() override;
    void hostCall(HostMethod method, const std::string& text) override;
    void storeBool(const std::string& key, bool value) override;
    void frame() override;
    std::string shot(const std::string& name) override;

  private:
    engine::GraphicsContext& context_;
    engine::AudioBackend& audio_;
    RunFolders folders_;
    ContextLoss loseContext_;
    SurfaceSize surface_;
    std::unique_ptr<engine::Gles2Renderer> renderer_;
    tinselfit::DesktopHost host_;
    tinselfit::DesktopMessageBox messageBox_;
    bool paused_ = false;
    std::vector<std::string> shotNames_;
    bool timingFrames_ = false;
    std::vector<double> frameMilliseconds_;
};

}  // namespace desktop
