#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/scene_frame_table.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace engine {
class AudioEngine;
class Director;
}  // namespace engine

namespace tinselfit {

/// What every screen shares: the set-up steps around the scene's own building, the design
/// space, the level home button, the back key and the last touch point. Scenes derive from
/// SceneFrame<Scene> below, which adds the static scene() and create().
class SceneFrameBase : public engine::Layer {
  public:
    /// The set-up, in this order: the layer's own set-up; the analytics screen; back key on;
    /// resetState() (and the full-screen ad where the scene's values ask for it); touches on;
    /// window size, xScale and yScale (logged); build(); the host calls; finishBuild(); the
    /// level home button where the scene has one.
    bool init() final;

    /// The last touch point is taken from any one touch of the set, then the hooks below run.
    void onTouchesBegan(const std::vector<engine::Touch>& touches) final;
    void onTouchesMoved(const std::vector<engine::Touch>& touches) final;
    void onTouchesEnded(const std::vector<engine::Touch>& touches) final;
    /// To the host or back to the main menu, as the scene's values say.
    void onBackKey() final;

    /// The level home button's handler. Works once per visit: it switches the button, touches
    /// and the back key off, plays "other button.mp3" and goes back to a new main menu.
    void method_level();

    const SceneFrameValues& frameValues() const { return values_; }

  protected:
    explicit SceneFrameBase(std::string_view className);

    // Hooks, in the order the set-up runs them.
    /// Gives the scene's state fields their starting values.
    virtual void resetState() {}
    /// Builds the scene's sprites, controls and actions, in drawing order.
    virtual void build() = 0;
    /// Runs after the host has been told about the screen.
    virtual void finishBuild() {}

    /// Run after the last touch point has been taken (and, on began and ended, logged).
    virtual void touchBegan() {}
    virtual void touchMoved() {}
    virtual void touchEnded() {}

    /// True when the last touch point lies in `node`'s bounding box (edges included), compared
    /// in the space of the node's parent, so that a shrunk scene hits what is drawn.
    bool touchHits(const engine::Node& node) const;

    /// The window point of a design point: (x * xScale, y * yScale).
    engine::Vec2 designPoint(float x, float y) const { return {x * xScale, y * yScale}; }
    /// The uniform scale of buttons and undistorted sprites.
    float uiScale() const { return (xScale + yScale) * 0.5f; }

    /// A sprite of `picture` at a design point, scaled xScale by yScale (filling its region).
    engine::Sprite* addFullScaleSprite(const std::string& picture, float x, float y, int z);
    /// A sprite of `picture` at a design point, scaled uiScale on both axes.
    engine::Sprite* addUiScaleSprite(const std::string& picture, float x, float y, int z);
    /// A sprite of `picture` at a design point with its own scales.
    engine::Sprite* addSprite(const std::string& picture, float x, float y, float scaleX,
                              float scaleY, int z);
    /// An image button with `picture` for both looks, alone in a new menu that sits at the design
    /// point at z in this layer. The item's menu is its parent().
    engine::MenuItemImage* addButton(const std::string& picture, float x, float y, float scaleX,
                                     float scaleY, int z, std::function<void()> onTap,
                                     int tag = engine::Node::kNoTag);

    static engine::Director& director();
    static engine::AudioEngine& audio();

    // Fields every scene has; the frame sets them.
    /// The latest touch, in this layer's own space.
    engine::Vec2 lastTouchPoint;
    /// The latest touch in drawing coordinates.
    engine::Vec2 lastTouchInDrawing;
    engine::Size windowSize;
    float xScale = 0.0f;
    float yScale = 0.0f;
    /// Step scenes and dress-up only; nullptr elsewhere.
    engine::MenuItemImage* levelHomeButton = nullptr;
    engine::Menu* levelHomeMenu = nullptr;

  private:
    void takeTouch(const std::vector<engine::Touch>& touches, bool log);
    void tellHost() const;
    void addLevelHomeButton();
    void goToMainMenu();

    const SceneFrameValues& values_;
};

/// The log line of a scene whose set-up failed.
void reportFailedSetUp(std::string_view className);

/// The frame of the screen class `Scene`, which names itself with
/// `static constexpr std::string_view kClassName = "...";` and overrides build() (and the other
/// hooks it needs). `Base` is SceneFrameBase or a frame of a group of screens built on it.
template <class Scene, class Base = SceneFrameBase>
class SceneFrame : public Base {
  public:
    /// A new engine scene named after the class, holding one new layer of the class (none, with
    /// one log line, when its set-up fails).
    static std::unique_ptr<engine::Scene> scene() {
        auto scene = std::make_unique<engine::Scene>(std::string(Scene::kClassName));
        if (auto layer = create()) {
            scene->addChild(std::move(layer), 0);
        }
        return scene;
    }

    /// A new layer of the class, set up; nullptr when its set-up fails.
    static std::unique_ptr<Scene> create() {
        std::unique_ptr<Scene> layer(new Scene());
        if (!layer->init()) {
            reportFailedSetUp(Scene::kClassName);
            return nullptr;
        }
        return layer;
    }

  protected:
    SceneFrame() : Base(Scene::kClassName) {}
};

}  // namespace tinselfit
