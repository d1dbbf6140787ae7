#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/touch.h"
#include "engine/touch_tracker.h"

namespace engine {

class Menu;
class Node;
class PicturePool;
class Renderer;
class Scene;

enum class ResolutionPolicy {
    /// The whole design area is stretched over the whole surface, each axis on its own.
    StretchToFit,
};

/// Shows one scene at a time and runs the frame loop one `frame(dt)` call at a time. It never
/// reads a clock: hosts pass the time step in.
class Director {
  public:
    /// Each frame moves the clock of `pictures` on by its time step.
    Director(Renderer& renderer, PicturePool& pictures);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- Scenes ---------------------------------------------------------------------------

    /// Shows the first scene at once. With a scene already showing it acts as `replaceScene`.
    void runWithScene(std::unique_ptr<Scene> scene);
    /// Replaces the running scene at the start of the next frame (never under the caller); the
    /// old scene and everything in it are then destroyed. The last request before a frame wins.
    void replaceScene(std::unique_ptr<Scene> scene);
    /// As `replaceScene`, through a slide of the new scene in from the right edge that pushes
    /// the old one out. Both scenes advance during the slide and no touch reaches either; the
    /// new scene becomes the running one when the slide ends.
    void replaceSceneSlideInFromRight(std::unique_ptr<Scene> scene, float seconds = 1.0f);
    /// The scene shown (during a slide, the outgoing one); nullptr before the first.
    Scene* runningScene() const { return running_.get(); }
    bool isInTransition() const { return incoming_ != nullptr; }
    /// Called each time a scene becomes the running one.
    void setSceneStartedHook(std::function<void(Scene&)> hook) { sceneStarted_ = std::move(hook); }
    /// Called each time a replaced scene has been destroyed with everything in it, before the
    /// scene after it draws.
    void setSceneEndedHook(std::function<void()> hook) { sceneEnded_ = std::move(hook); }

    // --- Frame loop -----------------------------------------------------------------------

    /// Unless the loop is stopped: shows a pending scene, advances actions, per-frame updates and
    /// one-shot schedules by `dt` seconds, and draws. A step that is no time (negative, not a
    /// number) is logged and taken as 0.
    void frame(float dt);
    /// Stops the frame loop: no timers, no actions, no drawing until `resume`.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    /// The launch's frame interval and statistics switch change nothing: the host paces the
    /// frames and passes each step in, and no statistics are drawn.
    void setAnimationInterval([[maybe_unused]] float seconds) {}
    void setDisplayStats([[maybe_unused]] bool shown) {}

    // --- Sizes and coordinates ------------------------------------------------------------

    /// The drawing surface in pixels, as the host created it.
    void setSurfaceSize(int width, int height);
    Size surfaceSize() const { return surface_; }
    void setDesignResolution(Size design, ResolutionPolicy policy);
    /// The design size once set (whatever the surface), otherwise the surface size.
    Size windowSize() const;
    /// From view coordinates (surface pixels, origin top-left) to drawing coordinates (design
    /// units, origin bottom-left).
    Vec2 convertToGL(Vec2 viewPoint) const;

    // --- Input, delivered by the host between frames --------------------------------------

    void touchesBegan(const std::vector<TouchInput>& touches);
    void touchesMoved(const std::vector<TouchInput>& touches);
    void touchesEnded(const std::vector<TouchInput>& touches);
    /// Touches the host gave up on (a gesture the system took over): each ends without a tap,
    /// a pressed button is let go without running its call-back. A touch that begins with the id
    /// of one still down first cancels that one the same way.
    void touchesCancelled(const std::vector<TouchInput>& touches);
    /// The device's back key: to every layer of the running scene that enabled it.
    void backKey();

    // --- Parts ----------------------------------------------------------------------------

    Renderer& renderer() const { return renderer_; }
    /// The actions not yet done in the scenes shown.
    std::size_t actionCount();

  private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct PendingScene {
        std::unique_ptr<Scene> scene;
        float slideSeconds = 0.0f;
    };

    void queue(std::unique_ptr<Scene> scene, float slideSeconds);
    void applyPendingScene();
    void startScene(std::unique_ptr<Scene> scene);
    void startSlide(std::unique_ptr<Scene> scene, float seconds);
    void advanceSlide(float dt);
    void finishSlide();
    void announce(Scene& scene);
    void endRunningScene();
    void draw();
    void deliver(Phase phase, const std::vector<TouchInput>& inputs);
    /// Tracks a touch that begins and offers it to the menus, topmost first.
    std::optional<TouchTracker::Held> beginTouch(const TouchInput& input,
                                                 const std::vector<Menu*>& menus,
                                                 std::vector<Touch>& replacedForLayers);
    /// Hands a touch that a menu holds to that menu.
    void deliverToMenu(Phase phase, const std::vector<Menu*>& menus, const Touch& touch);
    void deliverToLayers(Phase phase, const std::vector<Touch>& touches);
    /// Calls `visit` with the running scene and, during a slide, the incoming one.
    template <class Visit>
    void forEachShownScene(Visit visit) {
        if (running_) {
            visit(*running_);
        }
        if (incoming_) {
            visit(*incoming_);
        }
    }
    /// Advances the shown scenes' actions, then their schedules.
    void advance(float dt);
    /// Keeps a node alive until the current frame or event has ended.
    void destroyLater(std::unique_ptr<Node> node);
    /// Destroys what was kept alive and the nodes removed from the shown scenes.
    void destroyDeferred();

    Renderer& renderer_;
    PicturePool& pictures_;

    Size surface_;
    Size design_;
    bool hasDesign_ = false;
    bool paused_ = false;

    std::function<void(Scene&)> sceneStarted_;
    std::function<void()> sceneEnded_;
    TouchTracker touches_;

    std::vector<std::unique_ptr<Node>> deferred_;
    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> incoming_;
    Vec2 runningHome_;
    Vec2 incomingHome_;
    float slideSeconds_ = 0.0f;
    double slideElapsed_ = 0.0;
    PendingScene pending_;
};

}  // namespace engine
