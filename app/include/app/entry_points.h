#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioBackend;
class KeyValueStore;
class MessageBox;
class Renderer;
class ResourceSource;
}  // namespace engine

namespace tinselfit {

class HostBridge;

/// The services a host makes for the game and keeps alive while the game runs.
struct HostServices {
    engine::Renderer& renderer;
    engine::AudioBackend& audio;
    HostBridge& host;
    engine::MessageBox& messageBox;
};

/// What a host hands the library before the first nativeInit, built in one place per
/// platform (the JNI library, the desktop, the web page). Nothing here is owned by the
/// library but what `openStore` makes; every pointer must outlive the process's use of the
/// game.
struct PlatformSetup {
    /// Draws into the context that is current on the drawing thread.
    engine::Renderer* renderer = nullptr;
    engine::AudioBackend* audio = nullptr;
    HostBridge* host = nullptr;
    engine::MessageBox* messageBox = nullptr;
    /// Searched in order for pictures, sounds and particle descriptions.
    std::vector<std::string> resourceFolders;
    /// Where pictures, sounds and particle descriptions come from instead of the folders (the
    /// app's package, read through the host); none: the folders.
    std::shared_ptr<const engine::ResourceSource> resources;
    /// Where the store and the game's pictures are written.
    std::string writableFolder;
    /// Opens the game's store at launch, given the writable folder's path (ending in '/');
    /// none: the values live in memory for the run.
    std::function<std::unique_ptr<engine::KeyValueStore>(const std::string& writablePath)>
        openStore;
    /// A scripted, recorded or monkey run, which must give the same frames, log and host calls
    /// on any machine: background work the game waits for is taken up at a fixed frame, the
    /// drawing thread waiting there if need be. A phone's host leaves it false: the drawing
    /// thread never waits, and the host is told of a written picture in the first frame after
    /// its write ended.
    bool reproducible = false;
};

/// A set-up with the host's services and nothing else yet.
PlatformSetup platformWith(const HostServices& services);

/// One finger in view coordinates: surface pixels, origin top-left.
struct TouchPoint {
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
};

// Entry points. A call that arrives on another thread than the drawing thread (the one that
// made the latest nativeInit call), or before the first nativeInit, is queued and runs at the
// start of the next frame. Nothing queued is dropped; only moves of one finger may coalesce
// into its latest position when very many wait (drawing_thread.h).

void configurePlatform(const PlatformSetup& setup);
/// The drawing surface was created: the first call launches the game, later ones rebuild the
/// graphics state after the surface was lost.
void nativeInit(int width, int height);
/// Runs the queued calls, then advances the game by `seconds` and draws one frame.
void renderFrame(float seconds);
void touchesBegan(const std::vector<TouchPoint>& touches);
void touchesMoved(const std::vector<TouchPoint>& touches);
void touchesEnded(const std::vector<TouchPoint>& touches);
/// Fingers whose gesture the host gave up on: each ends without a tap and without the touch log
/// line; a pressed button is let go without running its call-back.
void touchesCancelled(const std::vector<TouchPoint>& touches);
void backKeyPressed();
/// The host paused / resumed the app.
void enterBackground();
void enterForeground();

/// Calls from the host's bridge class.
void ScaleMyView(const std::string& text);
void saveShareCallback();
void isAdColonyAdAvailable();
void AdColonyVideoShown();

/// Runs `call` at the start of the next frame on the drawing thread. Safe from any thread.
void runOnDrawingThread(std::function<void()> call);
/// Runs `call` at once when called on the drawing thread, else as runOnDrawingThread does.
void callOnDrawingThread(std::function<void()> call);

}  // namespace tinselfit
