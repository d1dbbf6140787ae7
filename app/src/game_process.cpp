/*
 * Owns the one running game and the parts it is built from. launch fills the gaps in the host's
 * setup, builds the engine, gives it audio and a store, makes it the current one and then creates
 * the application, which starts the first scene. When the surface is made again, rebuildGraphics
 * renews the device state and keeps the engine. The state sits in the single object behind
 * gameProcess, and its engine pointer tells whether a game has been launched.
 */
#include "game_process.h"

#include "engine/buffered_store.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/memory_store_backend.h"
#include "engine/notifications.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "shell/host_access.h"

namespace tinselfit {
namespace {

constexpr const char* kTag = "tinselfit";

std::unique_ptr<engine::KeyValueStore> openStore(const PlatformSetup& setup,
                                                 const std::string& writablePath) {
    // A setup without an opener and an opener that returns null end alike, with a store held in
    // memory.
    if (setup.openStore) {
        if (std::unique_ptr<engine::KeyValueStore> store = setup.openStore(writablePath)) {
            return store;
        }
    }
    engine::logf(engine::LogLevel::Warn, kTag,
                 "no store given: the game's values last for this run only");
    return std::make_unique<engine::BufferedStore>(std::make_unique<engine::MemoryStoreBackend>());
}

/// Fills in stand-ins, with a log line each, for the parts a host did not give.
void completeSetUp(GameProcess& process) {
    PlatformSetup& setup = process.setup;
    if (setup.renderer == nullptr) {
        engine::logf(engine::LogLevel::Warn, kTag, "no renderer given: nothing will be shown");
        process.fallbackRenderer = std::make_unique<engine::RecordingRenderer>();
        setup.renderer = process.fallbackRenderer.get();
    }
    if (setup.audio == nullptr) {
        engine::logf(engine::LogLevel::Warn, kTag, "no audio given: the game plays silently");
        process.fallbackAudio = std::make_unique<engine::RecordingAudioBackend>(
            nullptr, engine::RecordingAudioBackend::Keeping::Nothing);
        setup.audio = process.fallbackAudio.get();
    }
    if (setup.messageBox == nullptr) {
        process.fallbackMessageBox = std::make_unique<engine::LogMessageBox>();
        setup.messageBox = process.fallbackMessageBox.get();
    }
}

}  // namespace

// Keeps addresses and copies nothing, so the services must outlive the game. Folders, resources
// and the store opener are left for the caller to fill in.
PlatformSetup platformWith(const HostServices& services) {
    PlatformSetup setup;
    setup.renderer = &services.renderer;
    setup.audio = &services.audio;
    setup.host = &services.host;
    setup.messageBox = &services.messageBox;
    return setup;
}

GameProcess& gameProcess() {
    static GameProcess process;
    return process;
}

// Null before launch and again after endGame, which is how the entry points tell whether there is
// a game to call.
engine::Engine* launchedEngine() {
    return gameProcess().engine.get();
}

void launch(int width, int height) {
    GameProcess& process = gameProcess();
    completeSetUp(process);
    const PlatformSetup& setup = process.setup;
    // The renderer and message box can be dereferenced because completeSetUp has replaced null
    // ones. A resource source, when given, is used in place of the resource folders.
    process.engine = std::make_unique<engine::Engine>(
        *setup.renderer, *setup.messageBox,
        setup.resources ? engine::Files::withResources(setup.resources, setup.writableFolder)
                        : engine::Files(setup.resourceFolders, setup.writableFolder));
    engine::Engine& game = *process.engine;
    const engine::Files& files = game.files();
    game.setAudio(std::make_unique<engine::AudioEngine>(
        *setup.audio, [&files](const std::string& name) { return files.fullPath(name); }));
    game.setStore(openStore(setup, files.writablePath()));
    engine::Engine::setCurrent(&game);
    installHostBridge(setup.host);

    engine::Director& director = game.director();
    director.setSceneStartedHook([](engine::Scene& scene) {
        engine::logf(engine::LogLevel::Info, "Scene", "%s", scene.name().c_str());
    });
    // The surface size and the hook above are set before launchFinished starts the first scene;
    // set later, they could miss it.
    director.setSurfaceSize(width, height);
    process.application = std::make_unique<GameApplication>(game);
    process.application->launchFinished();
}

void rebuildGraphics(int width, int height) {
    // Needs a launched engine, as the pointer is not checked here; nativeInit comes this way only
    // after it has found one.
    engine::Engine& game = *gameProcess().engine;
    // Drawing state, shaders and primitive drawing: every device object of the lost context.
    game.renderer().rebuildDeviceState();
    // Posted after the rebuild, so whoever listens finds the new device state and not that of the
    // lost context.
    game.notifications().post("event_come_to_foreground");
    // The director's default drawing settings: the viewport over the new surface.
    game.director().setSurfaceSize(width, height);
}

}  // namespace tinselfit
