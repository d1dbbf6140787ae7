#include "app/entry_points.h"

#include <cmath>

#include "app/game_lifetime.h"
#include "drawing_thread.h"
#include "engine/director.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "engine/message_box.h"
#include "engine/touch.h"
#include "game_process.h"
#include "shell/game_log.h"
#include "shell/globals.h"
#include "shell/host_access.h"
#include "shell/reproducible_run.h"
#include "shell/store_keys.h"
#include "shell/view_scaling.h"

namespace tinselfit {
namespace {

constexpr const char* kTag = "tinselfit";

/// The launched engine, or nullptr with a log line naming the call that came too early.
engine::Engine* engineFor(const char* call) {
    engine::Engine* game = launchedEngine();
    if (game == nullptr) {
        engine::logf(engine::LogLevel::Warn, kTag, "%s before nativeInit: ignored", call);
    }
    return game;
}

std::vector<engine::TouchInput> touchInputs(const std::vector<TouchPoint>& touches) {
    std::vector<engine::TouchInput> inputs;
    inputs.reserve(touches.size());
    for (const TouchPoint& touch : touches) {
        inputs.push_back({touch.id, {touch.x, touch.y}});
    }
    return inputs;
}

using TouchDelivery = void (engine::Director::*)(const std::vector<engine::TouchInput>&);

void deliverNow(const char* call, TouchDelivery deliver, const std::vector<TouchPoint>& touches) {
    if (touches.empty()) {
        return;
    }
    if (engine::Engine* game = engineFor(call)) {
        (game->director().*deliver)(touchInputs(touches));
    }
}

void deliverTouches(const char* call, TouchDelivery deliver,
                    const std::vector<TouchPoint>& touches) {
    onDrawingThread([call, deliver, touches] { deliverNow(call, deliver, touches); });
}

void deliverMoves(const std::vector<TouchPoint>& touches) {
    deliverNow("touchesMoved", &engine::Director::touchesMoved, touches);
}

void setAdColonyAvailable(const char* call, const char* message, bool available) {
    onDrawingThread([call, message, available] {
        engine::Engine* game = engineFor(call);
        if (game == nullptr) {
            return;
        }
        game->messageBox().show(message, message);
        game->store().setBool(kAdColonyAvailableKey, available);
        game->store().flush();
    });
}

}  // namespace

void configurePlatform(const PlatformSetup& setup) {
    // Comes before the first nativeInit, so there is no drawing thread to wait for yet.
    if (launchedEngine() != nullptr) {
        engine::logf(engine::LogLevel::Warn, kTag,
                     "configurePlatform after launch: the running game keeps its platform");
        return;
    }
    gameProcess().setup = setup;
    installHostBridge(setup.host);
    setReproducibleRun(setup.reproducible);
}

void nativeInit(int width, int height) {
    claimDrawingThread();
    onDrawingThread([width, height] {
        if (launchedEngine() == nullptr) {
            launch(width, height);
        } else {
            rebuildGraphics(width, height);
        }
    });
}

void renderFrame(float seconds) {
    if (!isDrawingThread()) {
        engine::logf(engine::LogLevel::Warn, kTag, "renderFrame off the drawing thread: ignored");
        return;
    }
    runQueuedCalls();
    engine::Engine* game = launchedEngine();
    if (game == nullptr) {
        return;
    }
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        engine::logf(engine::LogLevel::Warn, kTag, "frame step %f is no time: stepping 0",
                     static_cast<double>(seconds));
        seconds = 0.0f;
    }
    game->director().frame(seconds);
    if (game->hasStore()) {
        // Values that found the file locked reach it as soon as it is free.
        game->store().writeKept(seconds);
    }
}

void callOnDrawingThread(std::function<void()> call) {
    if (call) {
        onDrawingThread(std::move(call));
    }
}

void touchesBegan(const std::vector<TouchPoint>& touches) {
    deliverTouches("touchesBegan", &engine::Director::touchesBegan, touches);
}

void touchesMoved(const std::vector<TouchPoint>& touches) {
    queueTouchMoves(touches, &deliverMoves);
}

void touchesEnded(const std::vector<TouchPoint>& touches) {
    deliverTouches("touchesEnded", &engine::Director::touchesEnded, touches);
}

void touchesCancelled(const std::vector<TouchPoint>& touches) {
    deliverTouches("touchesCancelled", &engine::Director::touchesCancelled, touches);
}

void backKeyPressed() {
    onDrawingThread([] {
        if (engine::Engine* game = engineFor("backKeyPressed")) {
            game->director().backKey();
        }
    });
}

void enterBackground() {
    onDrawingThread([] {
        if (engineFor("enterBackground") != nullptr) {
            gameProcess().application->enteredBackground();
        }
    });
}

void enterForeground() {
    onDrawingThread([] {
        if (engineFor("enterForeground") != nullptr) {
            gameProcess().application->willEnterForeground();
        }
    });
}

void ScaleMyView(const std::string& text) {
    onDrawingThread([text] {
        if (engineFor("ScaleMyView") != nullptr) {
            scaleViewFromHost(text);
        }
    });
}

void saveShareCallback() {
    onDrawingThread([] { gameLog("Sharing Done"); });
}

void isAdColonyAdAvailable() {
    setAdColonyAvailable("isAdColonyAdAvailable", "AdColony ad Available", true);
}

void AdColonyVideoShown() {
    setAdColonyAvailable("AdColonyVideoShown", "AdColony Video Compelte", false);
}

void endGame() {
    GameProcess& process = gameProcess();
    process.application.reset();
    // The engine uninstalls itself once its scenes are gone.
    process.engine.reset();
    process.fallbackRenderer.reset();
    process.fallbackAudio.reset();
    process.fallbackMessageBox.reset();
    process.setup = PlatformSetup{};
    installHostBridge(nullptr);
    setReproducibleRun(false);
    releaseDrawingThread();
    restoreGlobalsToLoadValues();
}

}  // namespace tinselfit
