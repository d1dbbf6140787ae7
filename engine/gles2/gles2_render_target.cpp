#include "gles2_render_target.h"

#include <algorithm>

#include "device_texture.h"
#include "engine/log.h"

namespace engine {

Gles2RenderTarget::Gles2RenderTarget(std::shared_ptr<DeviceState> state, int width, int height)
    : state_(std::move(state)),
      width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {
    state_->liveTargets.push_back(this);
}

Gles2RenderTarget::~Gles2RenderTarget() {
    std::erase(state_->liveTargets, this);
    releaseDeviceObjects();
}

void Gles2RenderTarget::releaseDeviceObjects() {
    if (state_->owns(generation_)) {
        state_->framebuffersToDelete.push_back(framebuffer_);
        state_->texturesToDelete.push_back(texture_);
    }
    // Generations start at 1, so 0 never owns a name.
    generation_ = 0;
    complete_ = false;
}

void Gles2RenderTarget::keepPixels() {
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    drawn_ = true;
}

void Gles2RenderTarget::createDeviceObjects(GlStateCache& cache) {
    generation_ = state_->generation;
    // A target not drawn into yet needs no pixels sent: every pass clears it first, and what it
    // reads back until then are the kept, transparent ones.
    texture_ = createClampedTexture(cache, width_, height_, drawn_ ? pixels_.data() : nullptr);
    glGenFramebuffers(1, &framebuffer_);
    cache.bindFramebuffer(framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    complete_ = status == GL_FRAMEBUFFER_COMPLETE;
    if (!complete_) {
        logf(LogLevel::Error, "GLES2", "render target %d x %d is not usable (status 0x%x)", width_,
             height_, status);
    }
}

}  // namespace engine
