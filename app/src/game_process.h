#pragma once

#include <memory>

#include "app/application.h"
#include "app/entry_points.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/message_box.h"
#include "engine/recording_audio.h"
#include "engine/recording_renderer.h"

namespace tinselfit {

/// Everything the game keeps for the life of the process.
struct GameProcess {
    PlatformSetup setup;
    // Stand-ins for what a host left out of its set-up.
    std::unique_ptr<engine::RecordingRenderer> fallbackRenderer;
    std::unique_ptr<engine::RecordingAudioBackend> fallbackAudio;
    std::unique_ptr<engine::LogMessageBox> fallbackMessageBox;
    // The application last, so that it goes before the engine it uses.
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<GameApplication> application;
};

GameProcess& gameProcess();

/// The launched game's engine; nullptr before the first nativeInit.
engine::Engine* launchedEngine();

/// The first nativeInit: makes the engine from the set-up, then the application, and launches.
void launch(int width, int height);
/// A later nativeInit: the surface was made again after it was lost.
void rebuildGraphics(int width, int height);

}  // namespace tinselfit
