#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/entry_points.h"
#include "engine/gles2_renderer.h"
#include "engine/graphics_context.h"
#include "script/controls.h"

namespace session {

/// A touch's phase as the host reports it.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The game on a graphics context, driven through its entry points as every host drives them:
/// the desktop's window and headless runner, the web page, the monkey and the benchmarks. It
/// owns the renderer; the host hands the rest of its platform to `start`. One per process.
/// A host with its own way of losing the context or of keeping shots overrides `surfaceLost`,
/// `frame` or `shot`.
class Session : public script::GameControls {
  public:
    /// What takes the context away as a lost surface does, before the context is made again;
    /// nothing for contexts that can only be replaced.
    using ContextLoss = std::function<void()>;

    /// `context` must be current and outlive the session.
    explicit Session(engine::GraphicsContext& context, ContextLoss loseContext = {});
    /// Ends the game, then releases the renderer while the context is still current.
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Draws into the session's context; the host puts it into its PlatformSetup.
    engine::Gles2Renderer& renderer() { return *renderer_; }
    /// Hands the platform to the game and calls nativeInit with the context's surface size,
    /// which stays the view's size for touches from then on.
    void start(const tinselfit::PlatformSetup& setup);
    /// The drawable changed size: frames fill the new size; touches keep the view size.
    void resizeDrawable(int width, int height);
    /// True between pause() and resume().
    bool paused() const { return paused_; }
    /// Fingers in view coordinates, each with the host's id for it.
    void touches(TouchPhase phase, const std::vector<tinselfit::TouchPoint>& fingers);

    script::SurfaceSize surfaceSize() const final { return surface_; }
    void touchDown(script::ViewPoint at) final;
    void touchMove(script::ViewPoint at) final;
    void touchUp(script::ViewPoint at) final;
    void backKey() final;
    void pause() final;
    void resume() final;
    /// Takes the context away (ContextLoss), makes it again and calls nativeInit again.
    void surfaceLost() override;
    void hostCall(script::HostMethod method, const std::string& text) final;
    void storeBool(const std::string& key, bool value) final;
    void frame() override;
    /// Keeps nothing: a host that keeps its frames overrides it.
    std::string shot(const std::string& name) override;

  private:
    engine::GraphicsContext& context_;
    ContextLoss loseContext_;
    script::SurfaceSize surface_;
    std::unique_ptr<engine::Gles2Renderer> renderer_;
    bool paused_ = false;
};

/// Writes a bool into the game's store and flushes it, as a host does through the store it
/// shares with the game (for example "Ad_Gravity_Bottom"). Runs on the drawing thread, at once
/// when called there; before the first nativeInit it waits for the launch.
void writeStoreBoolAsHost(const std::string& key, bool value);

}  // namespace session
