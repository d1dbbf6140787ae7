/*
 * Builds the platform for a phone's host and gives it to the game once. The host's folders have to
 * arrive first; preparePlatform then picks a renderer and a source of resources, wires in the
 * host's services and calls configurePlatform. All state sits in one static object, whose mutex
 * covers both public functions and whose prepared flag turns later calls into a size update or a
 * logged refusal.
 */
#include "jni_platform.h"

#include <EGL/egl.h>

#include <memory>
#include <mutex>

#include "app/entry_points.h"
#include "engine/buffered_store.h"
#include "engine/gles2_renderer.h"
#include "engine/host_gl_context.h"
#include "engine/log.h"
#include "engine/recording_audio.h"
#include "engine/recording_renderer.h"
#include "jni_audio_backend.h"
#include "jni_host_bridge.h"
#include "jni_message_box.h"
#include "jni_resource_source.h"
#include "jni_store_backend.h"

namespace tinselfit::jni {
namespace {

constexpr const char* kTag = "JNI";

struct JniPlatform {
    std::mutex mutex;
    std::string resourceFolder;
    std::string writableFolder;
    bool prepared = false;
    // Declared ahead of the renderer built on it: members are destroyed in reverse order, so the
    // renderer goes first. The same holds for hostAudio and the logging wrapper around it.
    std::unique_ptr<engine::HostGlContext> context;
    std::unique_ptr<engine::Renderer> renderer;
    JniAudioBackend hostAudio;
    /// Each command also goes to the log as "I/Audio: ...", as on the desktop.
    engine::LoggedAudioBackend audio{hostAudio};
    JniMessageBox messageBox;
    JniHostBridge host;
    std::shared_ptr<JniResourceSource> package = std::make_shared<JniResourceSource>();
};

JniPlatform& platform() {
    // Created on first use and kept until the process exits, which keeps the service pointers in
    // the set-up valid while the game runs.
    static JniPlatform instance;
    return instance;
}

std::unique_ptr<engine::Renderer> makeRenderer(JniPlatform& p, int width, int height) {
    // The check looks at the calling thread only, so the first preparePlatform must come from the
    // thread where the host's context is current. In this branch p.context stays null.
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
        engine::logf(engine::LogLevel::Info, kTag,
                     "no GL context is current: the game runs without drawing");
        return std::make_unique<engine::RecordingRenderer>();
    }
    p.context = std::make_unique<engine::HostGlContext>(width, height);
    auto renderer = std::make_unique<engine::Gles2Renderer>(*p.context);
    engine::logf(engine::LogLevel::Info, kTag, "drawing with OpenGL ES 2.0 on %s",
                 renderer->deviceName().c_str());
    return renderer;
}

}  // namespace

void setHostFolders(std::string resourceFolder, std::string writableFolder) {
    JniPlatform& p = platform();
    std::lock_guard lock(p.mutex);
    if (p.prepared) {
        // The engine's files, the store and the pictures already live where the launch put them.
        engine::logf(engine::LogLevel::Warn, kTag,
                     "nativeSetFolders after nativeInit: the game keeps its folders");
        return;
    }
    p.resourceFolder = std::move(resourceFolder);
    p.writableFolder = std::move(writableFolder);
}

void preparePlatform(int width, int height) {
    JniPlatform& p = platform();
    std::lock_guard lock(p.mutex);
    if (p.prepared) {
        // Null when the game runs without drawing; there is no surface size to update then.
        if (p.context) {
            p.context->setSurfaceSize(width, height);
        }
        return;
    }
    p.prepared = true;
    p.renderer = makeRenderer(p, width, height);
    PlatformSetup setup = platformWith({*p.renderer, p.audio, p.host, p.messageBox});
    // A reported folder wins over the package, and the package is asked for only when no folder
    // was given. With neither, the launch still goes on.
    if (!p.resourceFolder.empty()) {
        setup.resourceFolders.push_back(p.resourceFolder);
    } else if (p.package->available()) {
        engine::logf(engine::LogLevel::Info, kTag,
                     "resources are read from the app's package through EngineResources");
        setup.resources = p.package;
    } else {
        engine::logf(engine::LogLevel::Error, kTag,
                     "no resource folder (nativeSetFolders before nativeInit gives it) and no "
                     "EngineResources.read: pictures show as placeholders and sounds play nothing");
    }
    if (p.writableFolder.empty()) {
        engine::logf(engine::LogLevel::Error, kTag,
                     "no writable folder (nativeSetFolders before nativeInit gives it): the game "
                     "writes into the process's working folder");
    }
    setup.writableFolder = p.writableFolder;
    // The path is ignored because the values go through the host's preferences class, not into a
    // file in the writable folder. The caller owns the store, and the store owns its backend.
    setup.openStore = [](const std::string&) {
        return std::make_unique<engine::BufferedStore>(std::make_unique<JniStoreBackend>());
    };
    // Runs with the mutex held; as std::mutex is not recursive, nothing reached from here may call
    // setHostFolders or preparePlatform.
    configurePlatform(setup);
}

}  // namespace tinselfit::jni
