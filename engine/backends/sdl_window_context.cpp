/*
 * Opens an SDL window with a GLES 2.0 context and manages both until destruction. Creation goes
 * from video subsystem to attributes, window and context, and teardown runs the other way. The
 * context can be replaced while the window stays, and a null context is what marks it as lost.
 */
#include "engine/sdl_window_context.h"

#include <SDL.h>

#include "engine/log.h"

namespace engine {
namespace {

constexpr const char* kTag = "SDL";

// Must run before the window is created, because SDL chooses the window's pixel format from these
// attributes. No depth or stencil bits are requested.
void askForGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

struct SdlWindowContext::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool vsync = true;

    // Leaves a current context on success and a null one on failure, so isLost answers correctly
    // after either.
    bool openContext() {
        context = SDL_GL_CreateContext(window);
        if (context == nullptr || SDL_GL_MakeCurrent(window, context) != 0) {
            logf(LogLevel::Error, kTag, "no GLES 2.0 context: %s", SDL_GetError());
            closeContext();
            return false;
        }
        // Not every driver can wait for the display; the player paces its own loop.
        SDL_GL_SetSwapInterval(vsync ? 1 : 0);
        return true;
    }

    // The context is released from the thread before it is deleted. Calling this again is
    // harmless, as the pointer is cleared.
    void closeContext() {
        if (context != nullptr) {
            SDL_GL_MakeCurrent(window, nullptr);
            SDL_GL_DeleteContext(context);
        }
        context = nullptr;
    }
};

// Each failure undoes the steps that succeeded before it. Impl has no destructor of its own, so
// the window must be destroyed by hand on the way out.
std::unique_ptr<SdlWindowContext> SdlWindowContext::create(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logf(LogLevel::Error, kTag, "no video: %s", SDL_GetError());
        return nullptr;
    }
    askForGles2();
    auto impl = std::make_unique<Impl>();
    impl->vsync = options.vsync;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (impl->window == nullptr) {
        logf(LogLevel::Error, kTag, "no window: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (!impl->openContext()) {
        SDL_DestroyWindow(impl->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<SdlWindowContext>(new SdlWindowContext(std::move(impl)));
}

SdlWindowContext::SdlWindowContext(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// The context goes before the window it draws to, and the last call balances the SDL_InitSubSystem
// in create.
SdlWindowContext::~SdlWindowContext() {
    impl_->closeContext();
    SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindowContext::makeCurrent() {
    return impl_->context != nullptr && SDL_GL_MakeCurrent(impl_->window, impl_->context) == 0;
}

void SdlWindowContext::present() {
    if (impl_->context != nullptr) {
        SDL_GL_SwapWindow(impl_->window);
    }
}

SurfaceSize SdlWindowContext::surfaceSize() const {
    SurfaceSize size;
    SDL_GL_GetDrawableSize(impl_->window, &size.width, &size.height);
    return size;
}

// After a successful create, this becomes true only when recreate fails to open a new context.
bool SdlWindowContext::isLost() const {
    return impl_->context == nullptr;
}

// Keeps the window but not the GL objects of the old context, which must be made again. On success
// the new context is already current; after a failure it may be called again.
bool SdlWindowContext::recreate() {
    impl_->closeContext();
    return impl_->openContext();
}

SDL_Window* SdlWindowContext::window() const {
    return impl_->window;
}

}  // namespace engine
