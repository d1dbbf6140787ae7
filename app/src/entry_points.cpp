/*
 * Takes the host's calls and brings them to the running game. Calls for the game go through
 * onDrawingThread, or queueTouchMoves for moves, so they run at once on the drawing thread or wait
 * until renderFrame empties the queue ahead of its frame. nativeInit claims that thread and
 * launches the game, or rebuilds the graphics of one already running. A call that needs the engine
 * and comes before launch is logged and ignored, and endGame takes everything down so that a later
 * nativeInit can start anew.
 */
#include "app/entry_points.h"

#include <utility>

#include "app/game_lifetime.h"
#include "app/guarded_call.h"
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

// The engine is looked up at delivery and not at queuing, so touches queued before the launch
// still reach a game that exists by the time they run. An empty event returns before that check
// and logs nothing.
void deliverNow(const char* call, TouchDelivery deliver, const std::vector<TouchPoint>& touches) {
    if (touches.empty()) {
        return;
    }
    if (engine::Engine* game = engineFor(call)) {
        (game->director().*deliver)(touchInputs(touches));
    }
}

/// onDrawingThread for the entry point `entry`: neither queuing nor a call run at once lets an
/// exception out (the queue guards each call it runs).
template <class Call>
void guardedOnDrawingThread(const char* entry, Call&& call) {
    // The reference to call is enough, as runGuarded runs the lambda before it returns; what has
    // to wait is stored by the queue.
    runGuarded(entry, [&call] { onDrawingThread(std::forward<Call>(call)); });
}

void deliverTouches(const char* call, TouchDelivery deliver,
                    const std::vector<TouchPoint>& touches) {
    // The touches are captured by value because the caller's vector may be gone when a queued call
    // runs. The name is kept as a bare pointer, so it has to be a string literal or live as long.
    guardedOnDrawingThread(call, [call, deliver, touches] { deliverNow(call, deliver, touches); });
}

// A plain function and not a lambda with captures, so that queueTouchMoves can keep its address
// and compare it to tell which waiting moves may be merged.
void deliverMoves(const std::vector<TouchPoint>& touches) {
    deliverNow("touchesMoved", &engine::Director::touchesMoved, touches);
}

// Both texts are held as pointers by a call that may wait for the next frame, so callers pass
// string literals.
void setAdColonyAvailable(const char* call, const char* message, bool available) {
    guardedOnDrawingThread(call, [call, message, available] {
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
    runGuarded("configurePlatform", [&setup] {
        // Comes before the first nativeInit, so there is no drawing thread to wait for yet.
        if (launchedEngine() != nullptr) {
            engine::logf(engine::LogLevel::Warn, kTag,
                         "configurePlatform after launch: the running game keeps its platform");
            return;
        }
        // Only kept here and read by launch, so a second call before the first nativeInit replaces
        // the setup. The copy holds pointers to the host's services, which therefore must outlive
        // the game.
        gameProcess().setup = setup;
        installHostBridge(setup.host);
        setReproducibleRun(setup.reproducible);
    });
}

void nativeInit(int width, int height) {
    runGuarded("nativeInit", [width, height] {
        // Claimed first, so that the call below runs at once on this thread instead of waiting for
        // a frame.
        claimDrawingThread();
        onDrawingThread([width, height] {
            // A later call comes with a new surface: the engine, its scenes and its store are kept
            // and only the graphics are made again.
            if (launchedEngine() == nullptr) {
                launch(width, height);
            } else {
                rebuildGraphics(width, height);
            }
        });
    });
}

void renderFrame(float seconds) {
    runGuarded("renderFrame", [seconds] {
        if (!isDrawingThread()) {
            engine::logf(engine::LogLevel::Warn, kTag,
                         "renderFrame off the drawing thread: ignored");
            return;
        }
        // Runs ahead of the frame, so input that has come in since the last one counts in this
        // one. The engine is looked up only afterwards, because a queued call may change whether
        // there is one.
        runQueuedCalls();
        engine::Engine* game = launchedEngine();
        if (game == nullptr) {
            return;
        }
        game->director().frame(seconds);
        if (game->hasStore()) {
            // Values that found the store locked reach it as soon as it is free.
            game->store().writePending(seconds);
        }
    });
}

void callOnDrawingThread(std::function<void()> call) {
    runGuarded("callOnDrawingThread", [&call] {
        // On the drawing thread an empty function would be called directly and throw
        // std::bad_function_call, so it is dropped here.
        if (call) {
            onDrawingThread(std::move(call));
        }
    });
}

void touchesBegan(const std::vector<TouchPoint>& touches) {
    deliverTouches("touchesBegan", &engine::Director::touchesBegan, touches);
}

// Moves take their own way because they alone may be merged when too many wait; a begin, end or
// cancel has to arrive as its own event.
void touchesMoved(const std::vector<TouchPoint>& touches) {
    runGuarded("touchesMoved", [&touches] { queueTouchMoves(touches, &deliverMoves); });
}

void touchesEnded(const std::vector<TouchPoint>& touches) {
    deliverTouches("touchesEnded", &engine::Director::touchesEnded, touches);
}

void touchesCancelled(const std::vector<TouchPoint>& touches) {
    deliverTouches("touchesCancelled", &engine::Director::touchesCancelled, touches);
}

void backKeyPressed() {
    guardedOnDrawingThread("backKeyPressed", [] {
        if (engine::Engine* game = engineFor("backKeyPressed")) {
            game->director().backKey();
        }
    });
}

void enterBackground() {
    guardedOnDrawingThread("enterBackground", [] {
        if (engineFor("enterBackground") != nullptr) {
            gameProcess().application->enteredBackground();
        }
    });
}

void enterForeground() {
    guardedOnDrawingThread("enterForeground", [] {
        if (engineFor("enterForeground") != nullptr) {
            gameProcess().application->willEnterForeground();
        }
    });
}

void ScaleMyView(const std::string& text) {
    runGuarded("ScaleMyView", [&text] {
        // Copies the text, since a queued call can outlive the string the caller's reference
        // names.
        onDrawingThread([text] {
            if (engineFor("ScaleMyView") != nullptr) {
                scaleViewFromHost(text);
            }
        });
    });
}

void saveShareCallback() {
    guardedOnDrawingThread("saveShareCallback", [] { gameLog("Sharing Done"); });
}

// Reports rather than asks: it returns nothing, shows the message and stores true, which stands
// until AdColonyVideoShown stores false.
void isAdColonyAdAvailable() {
    setAdColonyAvailable("isAdColonyAdAvailable", "AdColony ad Available", true);
}

void AdColonyVideoShown() {
    setAdColonyAvailable("AdColonyVideoShown", "AdColony Video Compelte", false);
}

void endGame() {
    runGuarded("endGame", [] {
        GameProcess& process = gameProcess();
        // The application holds a reference to the engine, so it goes first.
        process.application.reset();
        // The engine uninstalls itself once its scenes are gone.
        process.engine.reset();
        process.fallbackRenderer.reset();
        process.fallbackAudio.reset();
        process.fallbackMessageBox.reset();
        process.setup = PlatformSetup{};
        installHostBridge(nullptr);
        setReproducibleRun(false);
        // Drops what is still queued as well, so that no call meant for this game reaches the next
        // one.
        releaseDrawingThread();
        restoreGlobalsToLoadValues();
    });
}

}  // namespace tinselfit
