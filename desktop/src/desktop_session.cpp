#include "desktop/desktop_session.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#include "app/desktop_platform.h"
#include "engine/image.h"

namespace desktop {

DesktopSession::DesktopSession(engine::GraphicsContext& context, engine::AudioBackend& audio,
                               RunFolders folders, ContextLoss loseContext)
    : Session(context, std::move(loseContext)), audio_(audio), folders_(std::move(folders)) {}

void DesktopSession::start() {
    // A window session may be recorded, and a script must replay it to the same result.
    Session::start(tinselfit::desktopPlatform(
        {renderer(), audio_, host, messageBox},
        {{folders_.resources}, folders_.resourceSource, folders_.data}, true));
}

std::string DesktopSession::shotPath(const std::string& name) const {
    return (std::filesystem::path(folders_.shots) / (name + ".png")).string();
}

void DesktopSession::frame() {
    const auto start = std::chrono::steady_clock::now();
    Session::frame();
    if (timingFrames_) {
        // Reading a pixel cannot finish before everything asked of the GPU is drawn.
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        frameMilliseconds_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    // The log has every host call; keeping them too would grow with the length of the run.
    host.clearCalls();
}

std::string DesktopSession::shot(const std::string& name) {
    std::error_code error;
    std::filesystem::create_directories(folders_.shots, error);
    if (error) {
        return "cannot make the shots folder " + folders_.shots + ": " + error.message();
    }
    const std::string path = shotPath(name);
    if (!engine::writePngFileAtomic(renderer().readFrame(), path)) {
        return "cannot write the shot " + path;
    }
    shotNames_.push_back(name);
    return {};
}

}  // namespace desktop
