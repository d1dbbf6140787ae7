// Runs the game for a second on the engine's recording renderer and checks that it opened the
// splash screen. Written as a host may write, with an old-style cast that the game's own
// warnings (-Wold-style-cast, -Werror) would stop: they must not reach this file.
#include <cstdio>
#include <memory>
#include <string>

#include "app/entry_points.h"
#include "engine/buffered_store.h"
#include "engine/log.h"
#include "engine/memory_store_backend.h"
#include "engine/recording_renderer.h"
#include "scenes/scene_table.h"

int hostEngineFramesIn(double seconds);

int main() {
    engine::CapturingLogSink log;
    engine::ScopedLogSink logScope(log);
    engine::RecordingRenderer renderer;
    tinselfit::PlatformSetup setup;
    setup.renderer = &renderer;
    // The host's own store: values in memory for the run.
    setup.openStore = [](const std::string&) {
        return std::make_unique<engine::BufferedStore>(
            std::make_unique<engine::MemoryStoreBackend>());
    };
    tinselfit::configurePlatform(setup);
    tinselfit::nativeInit(768, 1024);
    const int frames = hostEngineFramesIn(1.0);
    for (int frame = 0; frame < frames; ++frame) {
        tinselfit::renderFrame((float)(1.0 / 60.0));
    }

    const std::string opened = "I/Scene: " + std::string(tinselfit::sceneClasses()[0].name);
    for (const std::string& line : log.lines()) {
        if (line == opened) {
            std::printf("the game opened: %s\n", line.c_str());
            return 0;
        }
    }
    std::printf("the game did not open its first screen\n");
    return 1;
}
