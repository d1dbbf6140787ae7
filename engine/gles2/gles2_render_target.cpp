#include "gles2_render_target.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "device_texture.h"
#include "engine/log.h"

namespace engine {
namespace {

/// The rectangle of a `width` x `height` target that the quads with these corners reach, as
/// whole pixels: x, y, width, height; nothing for none.
std::array<int, 4> regionCovering(const std::vector<SpriteVertex>& drawn, int width, int height) {
    if (drawn.empty()) {
        return {0, 0, 0, 0};
    }
    float left = drawn.front().x;
    float right = left;
    float bottom = drawn.front().y;
    float top = bottom;
    for (const SpriteVertex& corner : drawn) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    const auto within = [](float value, int size) {
        return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(size)));
    };
    const int x0 = within(std::floor(left), width);
    const int x1 = within(std::ceil(right), width);
    const int y0 = within(std::floor(bottom), height);
    const int y1 = within(std::ceil(top), height);
    if (x1 <= x0 || y1 <= y0) {
        return {0, 0, 0, 0};
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

/// What a target holds before its first pass: transparent pixels.
std::shared_ptr<const ReadBackPixels> readBackOfNoPass(int width, int height) {
    auto readBack = std::make_shared<ReadBackPixels>();
    readBack->width = width;
    readBack->height = height;
    return readBack;
}

}  // namespace

Gles2RenderTarget::Gles2RenderTarget(std::shared_ptr<DeviceState> state, int width, int height)
    : state_(std::move(state)),
      width_(width),
      height_(height),
      readBack_(readBackOfNoPass(width, height)) {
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

void Gles2RenderTarget::passEnded(const std::vector<SpriteVertex>& drawn, bool someRows) {
    // A pass of some rows leaves the others as earlier passes left them: all of it is copied.
    pendingRegion_ = someRows ? std::array<int, 4>{0, 0, width_, height_}
                              : regionCovering(drawn, width_, height_);
    pending_ = true;
}

bool Gles2RenderTarget::readPendingPass(GlStateCache& cache) const {
    if (!pending_) {
        return true;
    }
    if (!state_->owns(generation_)) {
        return false;
    }
    auto readBack = std::make_shared<ReadBackPixels>();
    readBack->width = width_;
    readBack->height = height_;
    readBack->clear = clear_;
    readBack->x = pendingRegion_[0];
    readBack->y = pendingRegion_[1];
    readBack->copiedWidth = pendingRegion_[2];
    readBack->copiedHeight = pendingRegion_[3];
    readBack->pixels.resize(static_cast<std::size_t>(readBack->copiedWidth) *
                            readBack->copiedHeight * 4);
    if (!readBack->pixels.empty()) {
        cache.bindFramebuffer(framebuffer_);
        glReadPixels(readBack->x, readBack->y, readBack->copiedWidth, readBack->copiedHeight,
                     GL_RGBA, GL_UNSIGNED_BYTE, readBack->pixels.data());
    }
    readBack_ = std::move(readBack);
    pending_ = false;
    drawn_ = true;
    return true;
}

void Gles2RenderTarget::createDeviceObjects(GlStateCache& cache) {
    if (pending_ && !state_->owns(generation_)) {
        logf(LogLevel::Warn, "GLES2",
             "render target %d x %d: its last pass went with the graphics context, before it "
             "was read; it holds what it held before",
             width_, height_);
        pending_ = false;
    }
    generation_ = state_->generation;
    // A target not drawn into yet needs no pixels sent: every pass clears it first, and what it
    // reads back until then is transparent.
    const std::vector<std::uint8_t> restored =
        drawn_ ? readBack_->allPixels() : std::vector<std::uint8_t>{};
    texture_ = createClampedTexture(cache, width_, height_, drawn_ ? restored.data() : nullptr);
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
