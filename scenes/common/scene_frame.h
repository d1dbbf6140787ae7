#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen_row.h"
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
/// space, the level home button, the back key, the step arrow's way on and the last touch
/// point, all as the screen's row says. Scenes derive from SceneFrame<Scene> below, which adds
/// the static scene() and create().
class SceneFrameBase : public engine::Layer {
  public:
    /// The set-up with `row`, in this order: the layer's own set-up; the analytics screen; back
    /// key on; resetState() (and the full-screen ad where the row asks for it); touches on;
    /// window size, xScale and yScale (logged); build(); the host calls; finishBuild(); the
    /// level home button where the row has one.
    bool setUp(const ScreenRow& row);

    /// The last touch point is taken from any one touch of the set, then the hooks below run.
    void onTouchesBegan(const std::vector<engine::Touch>& touches) final;
    void onTouchesMoved(const std::vector<engine::Touch>& touches) final;
    void onTouchesEnded(const std::vector<engine::Touch>& touches) final;
    /// To the host, or to a new scene of the row's home.
    void onBackKey() final;

    /// The level home button's handler. Works once per visit: it switches the button, touches
    /// and the back key off, plays "other button.mp3" and goes to a new scene of the row's home.
    void method_level();

    const ScreenRow& row() const { return *row_; }

  protected:
    SceneFrameBase() = default;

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

    /// A fresh scene of the screen the step arrow opens (the row's next).
    std::unique_ptr<engine::Scene> nextScreen() const;
    /// Replaces the running scene with nextScreen(), without transition.
    void openNextScreen() const;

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
    bool init() final;
    void takeTouch(const std::vector<engine::Touch>& touches, bool log);
    void tellHost() const;
    void addLevelHomeButton();
    void openHome() const;

    const ScreenRow* row_ = nullptr;
};

/// The log line of a scene whose set-up failed.
void reportFailedSetUp(std::string_view className);

/// The frame of the screen class `Scene`, which overrides build() (and the other hooks it
/// needs). `Base` is SceneFrameBase or a frame of a group of screens built on it.
template <class Scene, class Base = SceneFrameBase>
class SceneFrame : public Base {
  public:
    /// A new engine scene named after `row`'s class, holding one new layer of the class set up
    /// with the row (none, with one log line, when its set-up fails).
    static std::unique_ptr<engine::Scene> scene(const ScreenRow& row) {
        auto scene = std::make_unique<engine::Scene>(std::string(row.className));
        if (auto layer = create(row)) {
            scene->addChild(std::move(layer), 0);
        }
        return scene;
    }

    /// A new layer of the class, set up with `row`; nullptr when its set-up fails.
    static std::unique_ptr<Scene> create(const ScreenRow& row) {
        std::unique_ptr<Scene> layer(new Scene());
        if (!layer->setUp(row)) {
            reportFailedSetUp(row.className);
            return nullptr;
        }
        return layer;
    }

  protected:
    SceneFrame() = default;
};

}  // namespace tinselfit
