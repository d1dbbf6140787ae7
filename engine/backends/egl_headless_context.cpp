/*
 * Provides a GLES 2.0 context with no window. It opens an EGL display, picks a config and makes a
 * context current, either with no surface and a framebuffer object to draw into, or with a
 * pbuffer. The handles live in Impl, whose open() and close() can be repeated, and losing,
 * recreating and resizing are built on them. An absent context is the one sign of loss: close()
 * clears the handle and isLost() tests it.
 */
#include "engine/egl_headless_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

#include "engine/log.h"

namespace engine {
namespace {

constexpr const char* kTag = "EGL";

// Matches whole words in a space-separated list. A bare strstr would find EGL_KHR_image inside
// EGL_KHR_image_base; here the character after the match is "_", so the search moves on. A null
// list, which EGL returns when a query fails, offers nothing.
bool hasExtension(const char* list, const char* name) {
    if (list == nullptr) {
        return false;
    }
    const std::size_t length = std::strlen(name);
    for (const char* p = std::strstr(list, name); p != nullptr; p = std::strstr(p + 1, name)) {
        // The character before the match is read only when the match is not at the start of the
        // list.
        const bool startsWord = p == list || p[-1] == ' ';
        const bool endsWord = p[length] == ' ' || p[length] == '\0';
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

/// Mesa's surfaceless platform needs no display server; the default display is the fallback
/// (it works without one only when EGL_PLATFORM says surfaceless).
EGLDisplay openDisplay() {
    // Asked without a display, EGL lists its client extensions, which tell whether the platform
    // can be requested at all.
    if (hasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS),
                     "EGL_MESA_platform_surfaceless")) {
        EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) {
            return display;
        }
    }
    EGLDisplay display = eglGetDisplay(nullptr);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) {
        return display;
    }
    return EGL_NO_DISPLAY;
}

EGLConfig chooseConfig(EGLDisplay display) {
    // Pbuffer support is demanded even for surfaceless use, so one config serves both kinds and
    // falling back needs no new choice.
    const EGLint attributes[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // EGL reports success even when no config matches, so the count has to be checked too.
    if (eglChooseConfig(display, attributes, &config, 1, &count) != EGL_TRUE || count < 1) {
        return nullptr;
    }
    return config;
}

}  // namespace

// The display, config, kind and size survive close(), which is what lets open() build a new
// context later; the context, pbuffer, framebuffer and texture do not.
struct EglHeadlessContext::Impl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    bool surfacelessOffered = false;
    Surface kind = Surface::Surfaceless;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface pbuffer = EGL_NO_SURFACE;
    /// The stand-in for the window when surfaceless.
    GLuint framebuffer = 0;
    GLuint colorTexture = 0;
    SurfaceSize size;

    // Surfaceless contexts are made current with no surface at all, so they pass EGL_NO_SURFACE
    // here.
    EGLSurface drawSurface() const { return kind == Surface::Pbuffer ? pbuffer : EGL_NO_SURFACE; }

    bool open(Surface preferred) {
        const Surface other =
            preferred == Surface::Surfaceless ? Surface::Pbuffer : Surface::Surfaceless;
        // A failed attempt cleans up after itself, so the second kind starts from empty handles.
        return openAs(preferred) || openAs(other);
    }

    // The order differs by kind: a pbuffer must exist before the context is made current with it,
    // while the framebuffer object takes GL calls, which need a current context first.
    bool openAs(Surface surface) {
        if (surface == Surface::Surfaceless && !surfacelessOffered) {
            return false;
        }
        // Set before anything is created because drawSurface() depends on it. After a fallback it
        // names the kind in use, which recreate() then tries first.
        kind = surface;
        const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
        if (context == EGL_NO_CONTEXT) {
            return false;
        }
        if (surface == Surface::Pbuffer && !createPbuffer()) {
            close();
            return false;
        }
        if (eglMakeCurrent(display, drawSurface(), drawSurface(), context) != EGL_TRUE) {
            close();
            return false;
        }
        if (surface == Surface::Surfaceless && !createFramebuffer()) {
            close();
            return false;
        }
        return true;
    }

    bool createPbuffer() {
        const EGLint attributes[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
        pbuffer = eglCreatePbufferSurface(display, config, attributes);
        return pbuffer != EGL_NO_SURFACE;
    }

    bool createFramebuffer() {
        glGenTextures(1, &colorTexture);
        allocateColorTexture();
        glGenFramebuffers(1, &framebuffer);
        // Stays bound on return, so drawing goes to the texture from the start.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture,
                               0);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    // Serves both creation and resizing: specifying the image again replaces the storage of the
    // same texture, which stays attached to the framebuffer. The new pixels are undefined until
    // something is drawn.
    void allocateColorTexture() const {
        glBindTexture(GL_TEXTURE_2D, colorTexture);
        // The default minifying filter expects mipmaps, which this texture lacks, so sampling it
        // would find it incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
    }

    /// The context's objects go with it, so they are not deleted one by one.
    void close() {
        // Each handle is tested first, so closing twice, or after a half-finished openAs(), does
        // no harm.
        if (context != EGL_NO_CONTEXT) {
            // EGL puts off destroying a context that is still current, so it is released first.
            if (eglGetCurrentContext() == context) {
                eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            }
            eglDestroyContext(display, context);
        }
        if (pbuffer != EGL_NO_SURFACE) {
            eglDestroySurface(display, pbuffer);
        }
        context = EGL_NO_CONTEXT;
        pbuffer = EGL_NO_SURFACE;
        // These names belonged to the destroyed context and mean nothing in the next one.
        framebuffer = 0;
        colorTexture = 0;
    }
};

std::unique_ptr<EglHeadlessContext> EglHeadlessContext::create(int width, int height,
                                                               Surface preferred) {
    auto impl = std::make_unique<Impl>();
    // Raised to at least 1, so 0 x 600 becomes 1 x 600 and the surface is never empty.
    impl->size = {std::max(width, 1), std::max(height, 1)};
    impl->display = openDisplay();
    if (impl->display == EGL_NO_DISPLAY) {
        logf(LogLevel::Error, kTag, "no EGL display without a window system (error 0x%x)",
             static_cast<unsigned>(eglGetError()));
        return nullptr;
    }
    impl->surfacelessOffered =
        hasExtension(eglQueryString(impl->display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
    // The steps run in this order and stop at the first failure: the API must be bound before a
    // context is created, and open() needs the config.
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE ||
        (impl->config = chooseConfig(impl->display)) == nullptr || !impl->open(preferred)) {
        logf(LogLevel::Error, kTag, "no GLES 2.0 context without a display (error 0x%x)",
             static_cast<unsigned>(eglGetError()));
        return nullptr;
    }
    return std::unique_ptr<EglHeadlessContext>(new EglHeadlessContext(std::move(impl)));
}

EglHeadlessContext::EglHeadlessContext(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

EglHeadlessContext::~EglHeadlessContext() {
    impl_->close();
}

bool EglHeadlessContext::makeCurrent() {
    // Only EGL_CONTEXT_LOST turns the context into a lost one. After other errors the handles are
    // kept and the caller just gets false.
    Impl& c = *impl_;
    if (c.context == EGL_NO_CONTEXT) {
        return false;
    }
    if (eglMakeCurrent(c.display, c.drawSurface(), c.drawSurface(), c.context) == EGL_TRUE) {
        return true;
    }
    if (eglGetError() == EGL_CONTEXT_LOST) {
        logf(LogLevel::Warn, kTag, "context lost");
        c.close();
    }
    return false;
}

void EglHeadlessContext::present() {
    // GL calls need a context, so a lost one makes this a no-op.
    if (!isLost()) {
        glFlush();
    }
}

SurfaceSize EglHeadlessContext::surfaceSize() const {
    return impl_->size;
}

unsigned EglHeadlessContext::frameBuffer() const {
    // Zero for a pbuffer, which is GL's own default framebuffer, and also while the context is
    // lost. The number can change after recreate(), so it should be asked for again.
    return impl_->framebuffer;
}

bool EglHeadlessContext::isLost() const {
    return impl_->context == EGL_NO_CONTEXT;
}

bool EglHeadlessContext::recreate() {
    Impl& c = *impl_;
    // A context that is still alive is destroyed as well. Textures, buffers and programs made in
    // the old one are gone, so callers must build them again.
    c.close();
    if (!c.open(c.kind)) {
        logf(LogLevel::Error, kTag, "cannot make a new context (error 0x%x)",
             static_cast<unsigned>(eglGetError()));
        return false;
    }
    return true;
}

void EglHeadlessContext::lose() {
    impl_->close();
}

void EglHeadlessContext::resize(int width, int height) {
    Impl& c = *impl_;
    // Stored even while lost, so the next recreate() uses the new size.
    c.size = {std::max(width, 1), std::max(height, 1)};
    if (isLost()) {
        return;
    }
    if (c.kind == Surface::Surfaceless) {
        // Acts on whichever context is current, so this one has to be current when resize() is
        // called.
        c.allocateColorTexture();
        return;
    }
    // A pbuffer's size is fixed, so it is replaced. It is released first, because EGL keeps a
    // surface alive while it is current.
    eglMakeCurrent(c.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(c.display, c.pbuffer);
    c.pbuffer = EGL_NO_SURFACE;
    if (!c.createPbuffer() || !makeCurrent()) {
        logf(LogLevel::Error, kTag, "cannot resize the pbuffer to %d x %d", c.size.width,
             c.size.height);
        // Ends up lost instead of half resized: isLost() then holds, and recreate() can try again
        // at the new size.
        c.close();
    }
}

EglHeadlessContext::Surface EglHeadlessContext::surfaceKind() const {
    return impl_->kind;
}

}  // namespace engine
