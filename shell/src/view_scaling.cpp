#include "shell/view_scaling.h"

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "engine/quoted_text.h"
#include "engine/scene.h"
#include "shell/demo_class.h"
#include "shell/game_log.h"
#include "shell/globals.h"
#include "shell/store_keys.h"

namespace tinselfit {
namespace {

constexpr float kScaleSeconds = 0.5f;
/// Marks the view scaling among the running scene's actions.
constexpr int kViewScalingTag = 0x5ca1e;
/// The host's percentage of the screen height: 1 to 100 leave the game room on the screen.
constexpr int kWholeScreenPercent = 100;
/// The text shown in log lines about an odd host text is cut to this many bytes.
constexpr std::size_t kLoggedTextBytes = 64;

/// The running scene's view scaling, if one is still on its way.
engine::ScaleTo* runningScaling(const engine::Scene& scene) {
    return dynamic_cast<engine::ScaleTo*>(scene.getActionByTag(kViewScalingTag));
}

}  // namespace

float viewScaleFor(float scalePixels, bool barAtBottom) {
    const float fraction = scalePixels / 100.0f;
    if (barAtBottom) {
        return static_cast<float>(static_cast<double>(fraction) + 0.01);
    }
    const float scale = static_cast<float>(-static_cast<double>(fraction) - 0.01);
    return scale < 0.0f ? -scale : scale;
}

void demoClass::ScaleMyView_Global() {
    engine::Engine* game = engine::Engine::currentOrNull();
    if (game == nullptr) {
        return;
    }
    engine::KeyValueStore& store = game->store();
    engine::Scene* scene = game->director().runningScene();
    const bool barAtBottom = store.getBool(kAdGravityBottomKey, false);
    if (!barAtBottom) {
        gameLog("Scale :e %f", static_cast<double>(ScalePixels));
    }
    if (scene != nullptr) {
        // The scene shrinks towards the edge away from the bar.
        scene->setAnchorPoint(barAtBottom ? engine::Vec2{0.5f, 1.0f} : engine::Vec2{0.5f, 0.0f});
    }
    const float scale = viewScaleFor(ScalePixels, barAtBottom);
    gameLog("Scale : %f", static_cast<double>(scale));
    if (scene == nullptr) {
        return;
    }
    // A scaling still on its way (an earlier call of this frame, say) is where the scene will
    // end up: the latest request must win over it, and one that matches it changes nothing.
    engine::ScaleTo* running = runningScaling(*scene);
    if (scale == (running != nullptr ? running->endScaleY() : scene->scaleY())) {
        return;
    }
    scene->stopAction(running);
    std::unique_ptr<engine::ScaleTo> scaling = engine::scaleTo(kScaleSeconds, 1.0f, scale);
    scaling->setTag(kViewScalingTag);
    scene->runAction(std::move(scaling));
    store.setFloat(kScaleRatioKey, scale);
    store.flush();
    gameLog("Scale : %f", static_cast<double>(store.getFloat(kScaleRatioKey, scale)));
}

void scaleViewFromHost(const std::string& text) {
    const std::optional<HostInteger> number = parseHostInteger(text);
    if (!number) {
        engine::logf(engine::LogLevel::Warn, kGameLogTag,
                     "ScaleMyView: %s holds no number; the view keeps its scale",
                     engine::quotedForLog(text, kLoggedTextBytes).c_str());
        return;
    }
    if (number->value < 1) {
        // Zero would squeeze the game to nothing; a negative share would turn it upside down.
        engine::logf(engine::LogLevel::Warn, kGameLogTag,
                     "ScaleMyView: %s leaves the game no room; the view keeps its scale",
                     engine::quotedForLog(text, kLoggedTextBytes).c_str());
        return;
    }
    if (number->value > kWholeScreenPercent) {
        // The game would grow past the screen's edge and lose its top or bottom.
        engine::logf(engine::LogLevel::Warn, kGameLogTag,
                     "ScaleMyView: %s is more than the whole screen; the view keeps its scale",
                     engine::quotedForLog(text, kLoggedTextBytes).c_str());
        return;
    }
    ScalePixels = static_cast<float>(static_cast<std::int64_t>(number->value) - 1);
    demoClass::ScaleMyView_Global();
    gameLog("%d View Scale", number->value);
}

}  // namespace tinselfit
