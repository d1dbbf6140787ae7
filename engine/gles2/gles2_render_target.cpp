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
    // One box spans all the quads, so two small ones in opposite corners make nearly the whole
    // target be read.
    for (const SpriteVertex& corner : drawn) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    // Clamps before the cast, because converting a float beyond int's range is undefined.
    const auto within = [](float value, int size) {
        return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(size)));
    };
    // Rounds outwards to keep partly covered pixels: 10.3 to 20.6 becomes 10 to 21, 11 pixels
    // wide.
    const int x0 = within(std::floor(left), width);
    const int x1 = within(std::ceil(right), width);
    const int y0 = within(std::floor(bottom), height);
    const int y1 = within(std::ceil(top), height);
    // Quads wholly off one side end here: -30 to -5 clamps to 0 and 0.
    if (x1 <= x0 || y1 <= y0) {
        return {0, 0, 0, 0};
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

/// The smallest rectangle holding both (x, y, width, height); an empty one adds nothing.
std::array<int, 4> enclosing(const std::array<int, 4>& a, const std::array<int, 4>& b) {
    if (a[2] <= 0 || a[3] <= 0) {
        return b;
    }
    if (b[2] <= 0 || b[3] <= 0) {
        return a;
    }
    const int x0 = std::min(a[0], b[0]);
    const int y0 = std::min(a[1], b[1]);
    const int x1 = std::max(a[0] + a[2], b[0] + b[2]);
    const int y1 = std::max(a[1] + a[3], b[1] + b[3]);
    return {x0, y0, x1 - x0, y1 - y0};
}

/// What a target holds before its first pass: transparent pixels.
std::shared_ptr<const ReadBackPixels> readBackOfNoPass(int width, int height) {
    return std::make_shared<const ReadBackPixels>(ReadBackPixels{width, height, {0, 0, 0, 0}, {}});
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
    // Names from a replaced context are dropped, not queued: the new context may use the same
    // numbers for other objects.
    if (state_->owns(generation_)) {
        state_->framebuffersToDelete.push_back(framebuffer_);
        state_->texturesToDelete.push_back(texture_);
    }
    // Generations start at 1, so 0 never owns a name.
    generation_ = 0;
    complete_ = false;
}

void Gles2RenderTarget::beginPass(Color4B clear, std::optional<std::array<int, 2>> rows) {
    passRows_ = rows;
    if (!rows) {
        clear_ = clear;
        whole_ = true;
    }
}

void Gles2RenderTarget::passEnded(const std::vector<SpriteVertex>& drawn) {
    const std::array<int, 4> region =
        passRows_
            ? std::array<int, 4>{0, (*passRows_)[0], width_, (*passRows_)[1] - (*passRows_)[0]}
            : regionCovering(drawn, width_, height_);
    if (!pending_) {
        pendingRegion_ = region;
        pendingRowsOnly_ = passRows_.has_value();
    } else {
        pendingRegion_ = enclosing(pendingRegion_, region);
        pendingRowsOnly_ = pendingRowsOnly_ && passRows_.has_value();
    }
    pending_ = true;
}

void Gles2RenderTarget::passLost() const {
    pending_ = false;
    whole_ = false;
}

bool Gles2RenderTarget::readPendingPass(GlStateCache& cache) const {
    if (!pending_) {
        return true;
    }
    if (!state_->owns(generation_)) {
        passLost();
        return false;
    }
    auto part = std::make_shared<ReadBackPixels::Part>();
    part->x = pendingRegion_[0];
    part->y = pendingRegion_[1];
    part->width = pendingRegion_[2];
    part->height = pendingRegion_[3];
    part->pixels.resize(static_cast<std::size_t>(part->width) * part->height * 4);
    if (!part->pixels.empty()) {
        cache.bindFramebuffer(framebuffer_);
        glReadPixels(part->x, part->y, part->width, part->height, GL_RGBA, GL_UNSIGNED_BYTE,
                     part->pixels.data());
    }
    // After passes of some rows only, the others hold what the last read copied; after a pass
    // that cleared the target, its clear colour.
    const ReadBackPixels cleared{width_, height_, clear_, {}};
    readBack_ = std::make_shared<const ReadBackPixels>(
        (pendingRowsOnly_ ? *readBack_ : cleared).with(std::move(part)));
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
        passLost();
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
