/*
 * Creates, checks and replaces the WebGL context on one canvas, keeping the selector so that the
 * context can be made again after a loss. First creation and recreation share one helper, which
 * leaves the new context current. A handle of 0 means there is no context, and the query,
 * make-current and destruction paths all test for it.
 */
#include "webgl_context.h"

#include <emscripten/html5.h>

#include "engine/log.h"

namespace web {
namespace {

constexpr const char* kTag = "WebGL";

int createOn(const std::string& selector) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    // The frame must match the headless runner's pixel for pixel; smoothing edges would not.
    attributes.antialias = false;
    attributes.premultipliedAlpha = true;
    // Shots read the frame back within the frame's callback, so the buffer may be discarded.
    attributes.preserveDrawingBuffer = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle =
        emscripten_webgl_create_context(selector.c_str(), &attributes);
    // Emscripten reports failure as zero or a negative code; both become 0 here, so a result of -1
    // never reaches the class as a handle.
    if (handle <= 0) {
        return 0;
    }
    if (emscripten_webgl_make_context_current(handle) != EMSCRIPTEN_RESULT_SUCCESS) {
        // The handle has no owner yet, so it must be released here or it would leak.
        emscripten_webgl_destroy_context(handle);
        return 0;
    }
    return static_cast<int>(handle);
}

}  // namespace

std::unique_ptr<WebGlContext> WebGlContext::create(std::string selector) {
    const int handle = createOn(selector);
    if (handle == 0) {
        engine::logf(engine::LogLevel::Error, kTag, "the browser gives no WebGL 1 context on %s",
                     selector.c_str());
        return nullptr;
    }
    return std::unique_ptr<WebGlContext>(new WebGlContext(std::move(selector), handle));
}

WebGlContext::WebGlContext(std::string selector, int handle)
    : selector_(std::move(selector)), handle_(handle) {}

WebGlContext::~WebGlContext() {
    if (handle_ != 0) {
        emscripten_webgl_destroy_context(handle_);
    }
}

bool WebGlContext::makeCurrent() {
    return handle_ != 0 && !isLost() &&
           emscripten_webgl_make_context_current(handle_) == EMSCRIPTEN_RESULT_SUCCESS;
}

void WebGlContext::present() {}

engine::SurfaceSize WebGlContext::surfaceSize() const {
    int width = 0;
    int height = 0;
    emscripten_get_canvas_element_size(selector_.c_str(), &width, &height);
    return {width, height};
}

bool WebGlContext::isLost() const {
    return handle_ == 0 || emscripten_is_webgl_context_lost(handle_);
}

bool WebGlContext::recreate() {
    // Zeroing the handle straight after destruction keeps the destructor from destroying it twice
    // if creation fails.
    if (handle_ != 0) {
        emscripten_webgl_destroy_context(handle_);
        handle_ = 0;
    }
    handle_ = createOn(selector_);
    // A canvas hands back its existing context, so a nonzero handle can still be lost. That handle
    // is kept, and the next call destroys it before trying again.
    if (handle_ == 0 || isLost()) {
        engine::logf(engine::LogLevel::Warn, kTag, "the WebGL context is not back yet");
        return false;
    }
    engine::logf(engine::LogLevel::Info, kTag, "the WebGL context was made again");
    return true;
}

}  // namespace web
