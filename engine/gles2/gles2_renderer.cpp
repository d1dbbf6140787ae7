#include "engine/gles2_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "device_state.h"
#include "device_texture.h"
#include "engine/log.h"
#include "engine/picture_pool.h"
#include "gl_state_cache.h"
#include "gles2_render_target.h"
#include "pass_pictures.h"
#include "premultiplied_pixels.h"
#include "quad_batch.h"
#include "sprite_program.h"

namespace engine {
namespace {

constexpr const char* kTag = "GLES2";

/// 16-bit indices reach 65536 vertices: 16384 quads a draw call.
constexpr int kMaxQuadsPerDraw = 16384;

enum class Pass { None, Frame, Target, Discarded };

const void* byteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

/// Points the vertex attributes at the quad `firstQuad` of the bound vertex buffer, so that
/// the shared quad indices draw from there.
void pointAttributesAt(int firstQuad) {
    constexpr GLsizei kStride = sizeof(SpriteVertex);
    const std::size_t base = static_cast<std::size_t>(firstQuad) * 4 * sizeof(SpriteVertex);
    glVertexAttribPointer(SpriteProgram::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, kStride,
                          byteOffset(base + offsetof(SpriteVertex, x)));
    glVertexAttribPointer(SpriteProgram::kUvAttribute, 2, GL_FLOAT, GL_FALSE, kStride,
                          byteOffset(base + offsetof(SpriteVertex, u)));
    glVertexAttribPointer(SpriteProgram::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          byteOffset(base + offsetof(SpriteVertex, r)));
}

bool outside(const Quad& quad, Size area) {
    float left = quad.corners[0].x;
    float right = left;
    float bottom = quad.corners[0].y;
    float top = bottom;
    for (const Vec2& corner : quad.corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return right < 0.0f || left > area.width || top < 0.0f || bottom > area.height;
}

std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(static_cast<std::size_t>(kMaxQuadsPerDraw) * 6);
    for (int q = 0; q < kMaxQuadsPerDraw; ++q) {
        const auto first = static_cast<GLushort>(q * 4);
        for (const int corner : {0, 1, 2, 2, 3, 0}) {
            indices.push_back(static_cast<GLushort>(first + corner));
        }
    }
    return indices;
}

std::vector<std::uint8_t> readPixels(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(height) * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace

struct Gles2Renderer::Impl {
    explicit Impl(GraphicsContext& graphicsContext)
        : context(graphicsContext), surface(graphicsContext.surfaceSize()) {}

    GraphicsContext& context;
    std::shared_ptr<DeviceState> state = std::make_shared<DeviceState>();
    PicturePool* pictures = nullptr;
    DevicePictures devicePictures{state};
    GlStateCache cache;
    SpriteProgram program;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLint maxTextureSize = 0;
    SurfaceSize surface;
    QuadBatch batch;
    std::vector<DrawCall> drawCalls;
    Pass pass = Pass::None;
    /// The pass draws only some rows of its framebuffer (the scissor test is on).
    bool clipped = false;
    Gles2RenderTarget* passTarget = nullptr;
    /// The drawing coordinates' extent of the pass.
    Size passArea;
    PassPictures passPictures;
    bool lossReported = false;

    /// Shaders and buffers in the current context.
    void createDeviceObjects() {
        cache.reset();
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
        devicePictures.setLimit(maxTextureSize);
        program.build();
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        cache.bindElementBuffer(indexBuffer);
        const std::vector<GLushort> indices = quadIndices();
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                     GL_STATIC_DRAW);
    }

    /// False while the context is lost; says so once a loss.
    bool usable() {
        if (!context.isLost()) {
            return true;
        }
        if (!lossReported) {
            logf(LogLevel::Warn, kTag, "graphics context lost: nothing is drawn until a rebuild");
            lossReported = true;
        }
        return false;
    }

    void finishOpenPass() {
        if (pass == Pass::None) {
            return;
        }
        logf(LogLevel::Error, kTag, "a drawing pass began before the last one ended");
        endPass();
    }

    /// A driver keeps a deleted texture that the last draw sampled until a later draw samples
    /// another (llvmpipe so keeps a whole atlas page of the scene gone while the next scene's
    /// pages are made): a draw without a texture, of a triangle whose corners all take the same
    /// constant position, lets it go at once and covers no pixel.
    void letTheDriverFreeDeletedTextures() {
        cache.bindTexture(0);
        for (const GLuint attribute :
             {SpriteProgram::kPositionAttribute, SpriteProgram::kUvAttribute,
              SpriteProgram::kColorAttribute}) {
            glDisableVertexAttribArray(attribute);
        }
        glVertexAttrib4f(SpriteProgram::kPositionAttribute, 0.0f, 0.0f, 0.0f, 1.0f);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    /// With `rows`, the pass draws only over those rows of the framebuffer (first, end) and
    /// clears nothing: a clear of some rows is drawn by the driver as a quad, whose shaders a
    /// software rasterizer compiles, taking milliseconds, the first time.
    void beginPass(Pass kind, GLuint framebuffer, SurfaceSize viewport, Size drawingArea,
                   Color4B clear, std::optional<std::array<int, 2>> rows = std::nullopt) {
        finishOpenPass();
        batch.clear();
        pass = kind;
        if (pictures != nullptr) {
            for (const Picture picture : pictures->takeEvicted()) {
                devicePictures.erase(picture);
            }
        }
        passArea = drawingArea;
        const bool deletedTextures = state->deleteQueued();
        cache.reset();
        cache.bindFramebuffer(framebuffer);
        cache.viewport(viewport.width, viewport.height);
        cache.useProgram(program.name());
        if (program.valid()) {
            program.setDrawingArea(drawingArea.width, drawingArea.height);
            if (deletedTextures) {
                letTheDriverFreeDeletedTextures();
            }
        }
        for (const GLuint attribute :
             {SpriteProgram::kPositionAttribute, SpriteProgram::kUvAttribute,
              SpriteProgram::kColorAttribute}) {
            glEnableVertexAttribArray(attribute);
        }
        clipped = rows.has_value();
        if (clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, (*rows)[0], viewport.width, (*rows)[1] - (*rows)[0]);
            return;
        }
        const Color4B c = premultiply(clear);
        glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    /// Draws the pass's quads and, for a target, notes the part they cover, to be read from GL
    /// when the target is first read. A context lost during the pass draws nothing.
    void endPass() {
        drawCalls.clear();
        const bool drawing = (pass == Pass::Frame || pass == Pass::Target) && !context.isLost();
        if (drawing) {
            drawBatch();
            if (clipped) {
                glDisable(GL_SCISSOR_TEST);
            }
            // Hands the frame to the driver now: a software rasterizer (llvmpipe) queues every
            // command until a flush, growing by tens of kilobytes a frame for a host that never
            // presents or reads back, and the first read-back would then pay for the backlog.
            glFlush();
        }
        if (pass == Pass::Target) {
            if (drawing) {
                passTarget->passEnded(batch.vertices());
            } else {
                passTarget->passLost();
            }
        }
        batch.clear();
        pass = Pass::None;
        passTarget = nullptr;
    }

    void drawBatch() {
        if (!program.valid() || pictures == nullptr) {
            return;
        }
        const std::vector<GLuint>& names =
            passPictures.upload(batch, *pictures, devicePictures, cache);
        if (batch.vertices().empty()) {
            return;
        }
        const std::vector<SpriteVertex>& vertices = batch.vertices();
        cache.bindArrayBuffer(vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        cache.bindElementBuffer(indexBuffer);
        const std::vector<QuadRun>& runs = batch.runs();
        for (std::size_t i = 0; i < runs.size();) {
            // Runs of pictures in one texture (an atlas page) with one blend draw together.
            std::size_t end = i + 1;
            int quads = runs[i].quadCount;
            while (end < runs.size() && names[end] == names[i] &&
                   runs[end].blend == runs[i].blend) {
                quads += runs[end].quadCount;
                ++end;
            }
            if (names[i] != 0) {
                drawQuads(runs[i], names[i], quads);
            }
            i = end;
        }
    }

    /// Draws `quadCount` quads from the run's first on, with its picture's texture and blend.
    void drawQuads(const QuadRun& run, GLuint texture, int quadCount) {
        cache.bindTexture(texture);
        cache.blend(run.blend);
        for (int first = run.firstQuad, left = quadCount; left > 0;) {
            const int count = std::min(left, kMaxQuadsPerDraw);
            pointAttributesAt(first);
            glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
            drawCalls.push_back({run.picture, run.blend, count});
            first += count;
            left -= count;
        }
    }

    /// The target as this renderer's own, or null (logged) for one made elsewhere.
    template <typename Surface,
              typename Own = std::conditional_t<std::is_const_v<Surface>, const Gles2RenderTarget,
                                                Gles2RenderTarget>>
    Own* ownTarget(Surface& target) {
        Own* own = dynamic_cast<Own*>(&target);
        if (own == nullptr || !own->belongsTo(*state)) {
            logf(LogLevel::Error, kTag, "render target was made by another renderer");
            return nullptr;
        }
        return own;
    }

    /// A pass into the target that clears it whole, or with `rows` draws over those rows only.
    void beginTargetPass(RenderTargetSurface& target, Color4B clear,
                         std::optional<std::array<int, 2>> rows) {
        Gles2RenderTarget* own = ownTarget(target);
        if (own == nullptr || !own->complete() || !usable()) {
            finishOpenPass();
            pass = Pass::Discarded;
            if (own != nullptr) {
                own->passLost();
            }
            return;
        }
        const SurfaceSize size{own->width(), own->height()};
        beginPass(Pass::Target, own->framebuffer(), size,
                  {static_cast<float>(size.width), static_cast<float>(size.height)}, clear, rows);
        passTarget = own;
        own->beginPass(clear, rows);
    }

    /// The target with its last pass copied out of GL, or null (logged) for one made elsewhere.
    const Gles2RenderTarget* readOwnTarget(const RenderTargetSurface& target) {
        const Gles2RenderTarget* own = ownTarget(target);
        if (own != nullptr && own->passPending() && (!usable() || !own->readPendingPass(cache))) {
            own->passLost();
            logf(LogLevel::Warn, kTag,
                 "render target %d x %d: its last pass went with the graphics context",
                 own->width(), own->height());
        }
        return own;
    }
};

Gles2Renderer::Gles2Renderer(GraphicsContext& context) : impl_(std::make_unique<Impl>(context)) {
    if (impl_->usable()) {
        impl_->createDeviceObjects();
    }
}

Gles2Renderer::~Gles2Renderer() {
    Impl& r = *impl_;
    if (!r.context.isLost()) {
        for (Gles2RenderTarget* target : r.state->liveTargets) {
            target->releaseDeviceObjects();
        }
        r.devicePictures.clear();
        r.state->openAtlasPage.reset();
        r.state->deleteQueued();
        r.program.destroy();
        glDeleteBuffers(1, &r.vertexBuffer);
        glDeleteBuffers(1, &r.indexBuffer);
    }
    r.state->rendererAlive = false;
}

void Gles2Renderer::setSurfaceSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        logf(LogLevel::Error, kTag, "surface size %d x %d ignored", width, height);
        return;
    }
    impl_->surface = {width, height};
}

void Gles2Renderer::usePictures(PicturePool& pictures) {
    impl_->pictures = &pictures;
    pictures.decodePremultiplied();
}

void Gles2Renderer::beginFrame(Size designSize, Color4B clear) {
    Impl& r = *impl_;
    if (!r.usable()) {
        r.pass = Pass::Discarded;
        return;
    }
    const Size area =
        designSize.width > 0.0f && designSize.height > 0.0f
            ? designSize
            : Size{static_cast<float>(r.surface.width), static_cast<float>(r.surface.height)};
    r.beginPass(Pass::Frame, r.context.frameBuffer(), r.surface, area, clear);
}

void Gles2Renderer::drawQuad(const Quad& quad) {
    Impl& r = *impl_;
    // A quad wholly outside the pass shows nothing; leaving it out also keeps it from parting
    // the draw calls of the quads around it (scenes park sprites far off screen).
    if ((r.pass == Pass::Frame || r.pass == Pass::Target) && !outside(quad, r.passArea)) {
        r.batch.add(quad);
    }
}

void Gles2Renderer::endFrame() {
    impl_->endPass();
}

const std::vector<DrawCall>& Gles2Renderer::lastDrawCalls() const {
    return impl_->drawCalls;
}

std::unique_ptr<RenderTargetSurface> Gles2Renderer::createTarget(int width, int height) {
    Impl& r = *impl_;
    const int limit = r.maxTextureSize > 0 ? r.maxTextureSize : std::max(width, height);
    const int w = std::clamp(width, 1, std::max(limit, 1));
    const int h = std::clamp(height, 1, std::max(limit, 1));
    if (w != width || h != height) {
        logf(LogLevel::Warn, kTag, "render target %d x %d made as %d x %d", width, height, w, h);
    }
    auto target = std::make_unique<Gles2RenderTarget>(r.state, w, h);
    if (r.usable()) {
        target->createDeviceObjects(r.cache);
    }
    return target;
}

void Gles2Renderer::beginTarget(RenderTargetSurface& target, Color4B clear) {
    impl_->beginTargetPass(target, clear, std::nullopt);
}

void Gles2Renderer::beginTargetRows(RenderTargetSurface& target, Color4B clear, int firstRow,
                                    int endRow) {
    const int first = std::clamp(firstRow, 0, target.height());
    impl_->beginTargetPass(target, clear,
                           std::array<int, 2>{first, std::clamp(endRow, first, target.height())});
}

void Gles2Renderer::endTarget() {
    impl_->endPass();
}

Image Gles2Renderer::readTarget(const RenderTargetSurface& target) {
    const Gles2RenderTarget* own = impl_->readOwnTarget(target);
    if (own == nullptr) {
        return Image(target.width(), target.height());
    }
    return own->uprightImage();
}

bool Gles2Renderer::collectTarget(const RenderTargetSurface& target) {
    const Gles2RenderTarget* own = impl_->readOwnTarget(target);
    return own != nullptr && own->whole();
}

std::function<Image()> Gles2Renderer::readTargetLater(const RenderTargetSurface& target) {
    const Gles2RenderTarget* own = impl_->readOwnTarget(target);
    if (own == nullptr) {
        return [width = target.width(), height = target.height()] { return Image(width, height); };
    }
    return own->uprightImageLater();
}

Image Gles2Renderer::readFrame() {
    Impl& r = *impl_;
    const int width = r.surface.width;
    const int height = r.surface.height;
    if (!r.usable()) {
        return uprightOpaqueImage(std::vector<std::uint8_t>(static_cast<std::size_t>(width) *
                                                            static_cast<std::size_t>(height) * 4),
                                  width, height);
    }
    r.cache.reset();
    r.cache.bindFramebuffer(r.context.frameBuffer());
    return uprightOpaqueImage(readPixels(width, height), width, height);
}

void Gles2Renderer::rebuildDeviceState() {
    Impl& r = *impl_;
    // The old context took every name with it: none may be used or deleted from now on.
    ++r.state->generation;
    r.state->forgetQueued();
    r.state->openAtlasPage.reset();
    r.devicePictures.clear();
    if (r.pictures != nullptr) {
        r.pictures->deviceLost();
    }
    r.program.forget();
    r.vertexBuffer = 0;
    r.indexBuffer = 0;
    r.batch.clear();
    r.pass = Pass::None;
    r.passTarget = nullptr;
    r.lossReported = false;
    if (!r.usable()) {
        return;
    }
    r.createDeviceObjects();
    for (Gles2RenderTarget* target : r.state->liveTargets) {
        target->createDeviceObjects(r.cache);
    }
    logf(LogLevel::Info, kTag, "device state rebuilt: %zu render targets restored",
         r.state->liveTargets.size());
}

std::string Gles2Renderer::deviceName() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(name));
}

}  // namespace engine
