#include "shell/demo_class.h"

#include <memory>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/key_value_store.h"
#include "engine/scene.h"
#include "shell/game_log.h"
#include "shell/globals.h"
#include "shell/host_access.h"
#include "shell/store_keys.h"
#include "shell/view_scaling.h"

namespace tinselfit {
namespace {

constexpr float kScaleSeconds = 0.5f;
/// Marks the view scaling among the running scene's actions.
constexpr int kViewScalingTag = 0x5ca1e;

/// The running scene's view scaling, if one is still on its way.
engine::ScaleTo* runningScaling(const engine::Scene& scene) {
    return dynamic_cast<engine::ScaleTo*>(scene.getActionByTag(kViewScalingTag));
}

}  // namespace

void demoClass::getInstance() {
    gameLog("Open Web View......");
    callHost(kGetInstance);
    // Logged whether or not the host was reached.
    gameLog("Back Key Click");
}

void demoClass::AISPromotion_ShowMoreButton() {
    callHost(kShowMore);
}

void demoClass::AISPromotion_HideMoreButton() {
    callHost(kHideMore);
}

void demoClass::AISPromotion_ShowHomeScreenPopup(bool mainScreen) {
    callHost(mainScreen ? kMainScreenTrue : kMainScreenFalse);
}

void demoClass::ShowFullScreenAd() {
    callHost(kShowInterstitialAd);
}

void demoClass::Open_Share_Sheet() {
    callHost(kSaveImage, {kSharePictureFile});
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

}  // namespace tinselfit
