// The busy frame (a full-screen backdrop, 40 sprites from one atlas, 300 additive particles)
// at 768 x 1024 without a display, three ways: through the engine's GLES2 renderer, as the
// same vertices drawn with hand-written GL calls (the floor for this GL), and through SDL2's
// software renderer (what a simple 2D game would use instead). Each timed frame waits for the
// GPU (glFinish), so the rasteriser's work is counted.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "engine/egl_headless_context.h"
#include "engine/gles2_renderer.h"
#include "engine/image.h"
#include "engine/picture_pool.h"
#include "raw_gl_floor.h"

namespace {

using engine::BlendMode;
using engine::Color4B;
using engine::Image;
using engine::Quad;
using engine::Vec2;

// The GL viewport, the clip-space scale and the SDL surface all use this size, so one design unit
// is one pixel in each of the renderers compared here.
constexpr int kWidth = 768;
constexpr int kHeight = 1024;
// BM_RawGlFloor also uses these two counts to find its runs of quads. With the backdrop they give
// 341 quads, or 1364 corners, which 16-bit indices can address.
constexpr int kSpriteCount = 40;
constexpr int kParticleCount = 300;
/// The atlas holds 4 x 2 cells of 256 x 256 pictures.
constexpr int kAtlasSize = 1024;
// A cell is a quarter of the atlas side, and busyFrame writes that as 0.25 in its texture
// coordinates. Changing either size means changing those coordinates too.
constexpr int kCellSize = 256;
constexpr Color4B kClear{20, 30, 40, 255};

// ---------------------------------------------------------------------------------------------
// The frame's pictures and what is drawn where.

Image backdropPicture() {
    // The divisors keep each channel within a byte at this size: 767 / 3 and 1023 / 4 both give
    // 255, and a wider or taller picture would wrap. Blue alternates between 100 and 160 in
    // squares of 32 pixels.
    Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            image.setPixel(x, y,
                           {static_cast<std::uint8_t>(x / 3), static_cast<std::uint8_t>(y / 4),
                            static_cast<std::uint8_t>(((x / 32 + y / 32) % 2) * 60 + 100), 255});
        }
    }
    return image;
}

/// Eight round pictures with soft edges, each in its own colour.
Image atlasPicture() {
    Image image(kAtlasSize, kAtlasSize);
    for (int cell = 0; cell < 8; ++cell) {
        const int left = (cell % 4) * kCellSize;
        const int top = (cell / 4) * kCellSize;
        // The steps stay within a byte up to the last cell: cell 7 gives 220, 80 and 228.
        const Color4B colour{static_cast<std::uint8_t>(80 + cell * 20),
                             static_cast<std::uint8_t>(255 - cell * 25),
                             static_cast<std::uint8_t>(60 + cell * 24), 255};
        for (int y = 0; y < kCellSize; ++y) {
            for (int x = 0; x < kCellSize; ++x) {
                // A cell's middle lies between pixels 127 and 128, so subtracting 127.5 makes the
                // disc symmetric.
                const float dx = static_cast<float>(x) - 127.5f;
                const float dy = static_cast<float>(y) - 127.5f;
                // This is the distance inside a circle of radius 120. Alpha climbs from 0 at that
                // radius to full at 114, so a pixel 117 from the middle has edge 3, alpha 0.5 and
                // a stored byte of 127. The clear margin of about 7 pixels keeps filtering at a
                // cell's border from picking up its neighbour's colour.
                const float edge = 120.0f - std::sqrt(dx * dx + dy * dy);
                const float alpha = std::clamp(edge / 6.0f, 0.0f, 1.0f);
                Color4B c = colour;
                c.a = static_cast<std::uint8_t>(alpha * 255.0f);
                // The colour is stored with straight alpha: transparent pixels keep the cell's
                // full colour and only the alpha byte changes.
                image.setPixel(left + x, top + y, c);
            }
        }
    }
    return image;
}

Image particlePicture() {
    constexpr int kSize = 32;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) - 15.5f) / 16.0f;
            const float dy = (static_cast<float>(y) - 15.5f) / 16.0f;
            // Alpha falls with the square of the distance. The four middle pixels get 254, the
            // middle of an edge about 15, and the corners would go negative without the clamp. The
            // picture is white, so a particle's own colour decides its shade.
            const float fall = std::clamp(1.0f - (dx * dx + dy * dy), 0.0f, 1.0f);
            image.setPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(fall * 255.0f)});
        }
    }
    return image;
}

/// One picture drawn somewhere: centre and size in design units (origin bottom-left),
/// degrees clockwise, a part of its picture in texture coordinates.
struct Placement {
    Vec2 center;
    float width = 0.0f;
    float height = 0.0f;
    float degrees = 0.0f;
    engine::Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    Color4B color;
};

// The GL scene and the SDL benchmark both draw from this description, in the order backdrop,
// sprites, particles. The order matters because later pictures blend over earlier ones.
struct BusyFrame {
    Placement backdrop;
    std::vector<Placement> sprites;
    std::vector<Placement> particles;
};

/// Sprites of 100 to 300 pixels, some turned a few degrees, some stretched unevenly, some
/// tinted, some translucent; particles around an emitter, fading.
BusyFrame busyFrame() {
    // The fixed seed makes each call return the same frame within one build, which lets the GL and
    // SDL sides build it separately. Every value comes from this one sequence, so adding, removing
    // or reordering a call to uniform changes everything placed after it.
    std::mt19937 random(7);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    BusyFrame frame;
    frame.backdrop = {{kWidth / 2.0f, kHeight / 2.0f}, kWidth, kHeight, 0.0f, {}, {}};
    for (int i = 0; i < kSpriteCount; ++i) {
        Placement sprite;
        const int cell = i % 8;
        // Sprites take the cells in turn, laid out as in atlasPicture. Sprite 13 uses cell 5, in
        // column 1 and row 1, so its part starts at (0.25, 0.25), which is pixel (256, 256).
        sprite.uv = {{static_cast<float>(cell % 4) * 0.25f, static_cast<float>(cell / 4) * 0.25f},
                     {0.25f, 0.25f}};
        // Braces evaluate left to right, so x is drawn before y. A centre may be 100 from an edge
        // while half a sprite can be 150, so some sprites reach past the frame and are clipped.
        sprite.center = {uniform(100.0f, 668.0f), uniform(100.0f, 924.0f)};
        const float size = uniform(100.0f, 300.0f);
        const bool uneven = i % 3 == 0;
        sprite.width = size;
        // Only uneven sprites take a second random number here, and only turned ones take one for
        // the angle below, so changing either condition also shifts the sprites that follow.
        sprite.height = uneven ? size * uniform(0.6f, 0.9f) : size;
        sprite.degrees = i % 4 == 1 ? uniform(-6.0f, 6.0f) : 0.0f;
        if (i % 5 == 2) {
            // This sets all four channels, so it has to come before the alpha change below. Sprite
            // 7 meets both conditions and ends as {255, 180, 120, 160}.
            sprite.color = {255, 180, 120, 255};
        }
        if (i % 4 == 3) {
            sprite.color.a = 160;
        }
        frame.sprites.push_back(sprite);
    }
    for (int i = 0; i < kParticleCount; ++i) {
        Placement particle;
        const float angle = uniform(0.0f, 2.0f * std::numbers::pi_v<float>);
        // The distance is uniform along the radius, not over the area, so particles crowd towards
        // the emitter at (384, 300) and overlap most there.
        const float distance = uniform(0.0f, 220.0f);
        particle.center = {384.0f + std::cos(angle) * distance,
                           300.0f + std::sin(angle) * distance};
        particle.width = particle.height = uniform(12.0f, 40.0f);
        particle.degrees = uniform(0.0f, 360.0f);
        particle.color = {255, static_cast<std::uint8_t>(uniform(120.0f, 220.0f)), 60,
                          static_cast<std::uint8_t>(uniform(60.0f, 200.0f))};
        frame.particles.push_back(particle);
    }
    return frame;
}

// Turns a placement into four corners in design units. With y pointing up, these signs turn
// clockwise: at 90 degrees the offset (hw, 0) becomes (0, -hw), so the right side ends up at the
// bottom.
Quad quadFor(const engine::HeldPicture& picture, const Placement& p, BlendMode blend) {
    const float radians = p.degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float hw = p.width * 0.5f;
    const float hh = p.height * 0.5f;
    // Before turning, the corners run from bottom-left to bottom-right, top-right and top-left.
    const Vec2 offsets[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    Quad quad;
    quad.picture = picture.picture();
    for (int i = 0; i < 4; ++i) {
        quad.corners[i] = {p.center.x + offsets[i].x * c + offsets[i].y * s,
                           p.center.y - offsets[i].x * s + offsets[i].y * c};
    }
    quad.uv = p.uv;
    quad.color = p.color;
    quad.blend = blend;
    return quad;
}

// ---------------------------------------------------------------------------------------------
// The GL side: one headless context for the whole program.

struct GlScene {
    engine::PicturePool pictures;
    // Null when no headless context could be made. The renderer, the pictures and the quads are
    // then empty as well, so a benchmark checks this before touching the rest.
    std::unique_ptr<engine::EglHeadlessContext> context;
    std::unique_ptr<engine::Gles2Renderer> renderer;
    engine::HeldPicture backdrop;
    engine::HeldPicture atlas;
    engine::HeldPicture particle;
    // Kept in drawing order: the backdrop at 0, sprites at 1 to 40, particles at 41 to 340.
    // BM_RawGlFloor picks its textures and blending by these positions.
    std::vector<Quad> quads;
};

// The first call builds the scene and later calls return the same one, so the GL benchmarks share
// a context, a renderer and pictures. It is never deleted, so no GL teardown runs at exit. A
// failed context is remembered too and is not tried again.
GlScene* glScene() {
    static GlScene* scene = [] {
        auto* s = new GlScene;
        s->context = engine::EglHeadlessContext::create(kWidth, kHeight);
        if (s->context == nullptr) {
            return s;
        }
        s->renderer = std::make_unique<engine::Gles2Renderer>(*s->context);
        s->renderer->usePictures(s->pictures);
        s->backdrop = s->pictures.adopt("backdrop", backdropPicture());
        s->atlas = s->pictures.adopt("atlas", atlasPicture());
        s->particle = s->pictures.adopt("particle", particlePicture());
        const BusyFrame frame = busyFrame();
        s->quads.push_back(quadFor(s->backdrop, frame.backdrop, BlendMode::normal()));
        for (const Placement& p : frame.sprites) {
            s->quads.push_back(quadFor(s->atlas, p, BlendMode::normal()));
        }
        for (const Placement& p : frame.particles) {
            s->quads.push_back(quadFor(s->particle, p, BlendMode::additive()));
        }
        // Timings depend heavily on the GL driver, so its name is printed once. It goes to stderr,
        // apart from the benchmark's report on stdout.
        std::fprintf(stderr, "GL: %s, %s\n",
                     reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                     reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        return s;
    }();
    return scene;
}

// Returns without waiting for the GPU; a caller that times the frame has to call glFinish itself.
void drawEngineFrame(engine::Renderer& renderer, const std::vector<Quad>& quads) {
    renderer.beginFrame({kWidth, kHeight}, kClear);
    for (const Quad& quad : quads) {
        renderer.drawQuad(quad);
    }
    renderer.endFrame();
}

// Reads whichever framebuffer is bound at the moment, bottom row first. A row is 3072 bytes, a
// multiple of GL's default pack alignment of 4, so the rows carry no padding.
std::vector<std::uint8_t> readBack() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void BM_EngineFrame(benchmark::State& state) {
    GlScene* scene = glScene();
    if (scene->context == nullptr) {
        state.SkipWithError("no headless GL context");
        return;
    }
    engine::Gles2Renderer& renderer = *scene->renderer;
    // Uploads the pictures before the clock starts.
    drawEngineFrame(renderer, scene->quads);
    // Finishes the warm-up frame, so that none of its queued work is counted in the first timed
    // one.
    glFinish();
    for (auto _ : state) {
        drawEngineFrame(renderer, scene->quads);
        glFinish();
    }
    state.counters["draw_calls"] = static_cast<double>(renderer.lastDrawCalls().size());
    state.counters["quads"] = static_cast<double>(scene->quads.size());
}

// The raw floor: the same vertices, built once, drawn with the fewest GL calls.

using bench::premultiplied;
using bench::rawProgram;
using bench::RawVertex;

// Takes the pixels from the same pool the engine draws from, so both sides show identical
// pictures. The caller owns the texture returned and deletes it.
GLuint rawTexture(engine::PicturePool& pictures, const engine::HeldPicture& picture) {
    return bench::rawTexture(pictures.pixels(picture.picture()));
}

// A stretch of neighbouring quads that share a texture and blend factors, and so fit in one draw
// call.
struct RawRun {
    GLuint texture;
    GLenum src;
    GLenum dst;
    int firstQuad;
    int quadCount;
};

void BM_RawGlFloor(benchmark::State& state) {
    GlScene* scene = glScene();
    if (scene->context == nullptr) {
        state.SkipWithError("no headless GL context");
        return;
    }
    const GLuint program = rawProgram();
    const GLuint backdrop = rawTexture(scene->pictures, scene->backdrop);
    const GLuint atlas = rawTexture(scene->pictures, scene->atlas);
    const GLuint particle = rawTexture(scene->pictures, scene->particle);

    const std::vector<RawVertex> vertices = bench::rawVertices(scene->quads);
    const std::vector<GLushort> indices = bench::rawIndices(scene->quads.size());
    // The source factor GL_ONE expects colours already multiplied by their alpha.
    // GL_ONE_MINUS_SRC_ALPHA then gives normal blending and GL_ONE additive. The runs have to
    // match the order in which glScene pushed its quads.
    const RawRun runs[3] = {{backdrop, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, 0, 1},
                            {atlas, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, 1, kSpriteCount},
                            {particle, GL_ONE, GL_ONE, 1 + kSpriteCount, kParticleCount}};
    GLuint buffers[2] = {0, 0};
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2),
                 indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glUseProgram(program);
    // Scale and offset from design units to clip space: x = 0 becomes -1, 384 becomes 0 and 768
    // becomes 1. glUniform calls act on the program in use, so glUseProgram comes first.
    glUniform4f(glGetUniformLocation(program, "u_drawingToClip"), 2.0f / kWidth, 2.0f / kHeight,
                -1.0f, -1.0f);
    glUniform1i(glGetUniformLocation(program, "u_picture"), 0);
    constexpr GLsizei kStride = sizeof(RawVertex);
    // With an index buffer bound, glDrawElements reads its pointer argument as a byte offset into
    // that buffer. The particles start at quad 41, which is index 246 and byte 492.
    const auto at = [](std::size_t bytes) {
        return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
    };
    // The vertex buffer is already bound here, because GL attribute pointers refer to the array
    // buffer bound when they are set.
    bench::setRawVertexLayout();
    for (GLuint attribute = 0; attribute < 3; ++attribute) {
        glEnableVertexAttribArray(attribute);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, scene->context->frameBuffer());
    glViewport(0, 0, kWidth, kHeight);
    glEnable(GL_BLEND);
    // Dithering is on by default in GL and may alter colour values, while the frames below are
    // compared byte for byte.
    glDisable(GL_DITHER);

    const auto drawFrame = [&] {
        glClearColor(kClear.r / 255.0f, kClear.g / 255.0f, kClear.b / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // The vertices never change, but they are uploaded again each frame, so the floor includes
        // the cost of sending them.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * kStride),
                     vertices.data(), GL_STREAM_DRAW);
        for (const RawRun& run : runs) {
            glBindTexture(GL_TEXTURE_2D, run.texture);
            // Alpha uses the normal factors even for additive runs. Over the opaque clear it
            // therefore stays at 1: a + 1 * (1 - a).
            glBlendFuncSeparate(run.src, run.dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDrawElements(GL_TRIANGLES, run.quadCount * 6, GL_UNSIGNED_SHORT,
                           at(static_cast<std::size_t>(run.firstQuad) * 6 * sizeof(GLushort)));
        }
    };

    // The floor must draw what the engine draws, or the comparison means nothing.
    drawFrame();
    // Copied out before the engine draws its own frame for the comparison.
    const std::vector<std::uint8_t> raw = readBack();
    drawEngineFrame(*scene->renderer, scene->quads);
    // One differing byte is enough to fail. There is no return because the timed loop runs no
    // iterations after SkipWithError, and the clean-up below it still has to happen.
    if (readBack() != raw) {
        state.SkipWithError("the raw frame differs from the engine's");
    }
    // The engine's renderer changed the GL state; set the floor's again.
    glBindFramebuffer(GL_FRAMEBUFFER, scene->context->frameBuffer());
    glUseProgram(program);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    bench::setRawVertexLayout();

    for (auto _ : state) {
        drawFrame();
        glFinish();
    }
    // Written by hand, so it has to follow the length of runs.
    state.counters["draw_calls"] = 3;
    glDeleteBuffers(2, buffers);
    const GLuint textures[3] = {backdrop, atlas, particle};
    glDeleteTextures(3, textures);
    glDeleteProgram(program);
}

// A finished picture as the game saves one in a touch handler: the busy frame drawn into a
// 768 x 1024 target (whose pass ends with a copy of its pixels), read back upright with
// straight alpha, encoded as PNG.

void BM_TargetPassReadAndEncodePng(benchmark::State& state) {
    GlScene* scene = glScene();
    if (scene->context == nullptr) {
        state.SkipWithError("no headless GL context");
        return;
    }
    engine::Gles2Renderer& renderer = *scene->renderer;
    auto target = renderer.createTarget(kWidth, kHeight);
    // Lives outside the loop so that the size of the last PNG can be reported; each iteration
    // encodes the same frame.
    std::size_t bytes = 0;
    for (auto _ : state) {
        renderer.beginTarget(*target, {0, 0, 0, 0});
        for (const Quad& quad : scene->quads) {
            renderer.drawQuad(quad);
        }
        renderer.endTarget();
        const Image image = renderer.readTarget(*target);
        bytes = engine::encodePng(image).size();
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}

/// The read-back alone: flipping the kept pixels upright and undoing the premultiplication.
void BM_TargetReadBack(benchmark::State& state) {
    GlScene* scene = glScene();
    if (scene->context == nullptr) {
        state.SkipWithError("no headless GL context");
        return;
    }
    engine::Gles2Renderer& renderer = *scene->renderer;
    auto target = renderer.createTarget(kWidth, kHeight);
    // The pass is drawn once, before the clock starts, and each iteration reads the same finished
    // target again.
    renderer.beginTarget(*target, {0, 0, 0, 0});
    for (const Quad& quad : scene->quads) {
        renderer.drawQuad(quad);
    }
    renderer.endTarget();
    for (auto _ : state) {
        // Without this the compiler could drop work whose result is never used.
        benchmark::DoNotOptimize(renderer.readTarget(*target));
    }
}

// ---------------------------------------------------------------------------------------------
// SDL2's software renderer drawing the same frame into a 768 x 1024 surface.

SDL_Texture* sdlTexture(SDL_Renderer* renderer, const Image& image) {
    // The surface borrows the image's pixels without copying them, so the image has to live until
    // the texture is made. SDL names this format from the high byte down; on a little-endian
    // machine the bytes lie in memory as red, green, blue, alpha.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Tint and alpha belong to the texture, not to the draw, and many placements share one texture, so
// both are set before each copy. A particle 40 high centred at y = 300 gets its top edge at 1024 -
// 300 - 20 = 704.
void copy(SDL_Renderer* renderer, SDL_Texture* texture, const Placement& p, int pictureWidth,
          int pictureHeight) {
    SDL_SetTextureColorMod(texture, p.color.r, p.color.g, p.color.b);
    SDL_SetTextureAlphaMod(texture, p.color.a);
    const SDL_Rect source{static_cast<int>(p.uv.minX() * static_cast<float>(pictureWidth)),
                          static_cast<int>(p.uv.minY() * static_cast<float>(pictureHeight)),
                          static_cast<int>(p.uv.size.width * static_cast<float>(pictureWidth)),
                          static_cast<int>(p.uv.size.height * static_cast<float>(pictureHeight))};
    // SDL's y runs down the screen.
    const SDL_FRect target{p.center.x - p.width * 0.5f, kHeight - p.center.y - p.height * 0.5f,
                           p.width, p.height};
    // A null centre turns the picture about the middle of its target, and SDL's angles run
    // clockwise, so the degrees carry over from quadFor unchanged.
    SDL_RenderCopyExF(renderer, texture, &source, &target, p.degrees, nullptr, SDL_FLIP_NONE);
}

void BM_Sdl2SoftwareFrame(benchmark::State& state) {
    // SDL reads this hint when a texture is created, so it has to be set before the calls to
    // sdlTexture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        state.SkipWithError(SDL_GetError());
        SDL_FreeSurface(surface);
        return;
    }
    const Image backdropImage = backdropPicture();
    const Image atlasImage = atlasPicture();
    const Image particleImage = particlePicture();
    SDL_Texture* backdrop = sdlTexture(renderer, backdropImage);
    SDL_Texture* atlas = sdlTexture(renderer, atlasImage);
    SDL_Texture* particle = sdlTexture(renderer, particleImage);
    // Replaces the normal blending that sdlTexture sets, matching the additive particles of the GL
    // scene.
    SDL_SetTextureBlendMode(particle, SDL_BLENDMODE_ADD);
    const BusyFrame frame = busyFrame();

    int drawCalls = 0;
    for (auto _ : state) {
        // Reset in each iteration so that the counter reports one frame, 341 copies, and not the
        // total.
        drawCalls = 0;
        SDL_SetRenderDrawColor(renderer, kClear.r, kClear.g, kClear.b, 255);
        SDL_RenderClear(renderer);
        copy(renderer, backdrop, frame.backdrop, kWidth, kHeight);
        ++drawCalls;
        for (const Placement& p : frame.sprites) {
            copy(renderer, atlas, p, kAtlasSize, kAtlasSize);
            ++drawCalls;
        }
        for (const Placement& p : frame.particles) {
            copy(renderer, particle, p, particleImage.width, particleImage.height);
            ++drawCalls;
        }
        // SDL may queue its drawing commands; flushing runs them inside the timed iteration, as
        // glFinish does for GL.
        SDL_RenderFlush(renderer);
    }
    state.counters["draw_calls"] = drawCalls;
    // The textures belong to the renderer and the renderer draws into the surface, so they are
    // released in that order.
    SDL_DestroyTexture(backdrop);
    SDL_DestroyTexture(atlas);
    SDL_DestroyTexture(particle);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// Wall-clock time is used because CPU time of the calling thread would miss work done on the GPU
// or on a driver's own threads.
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawGlFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Sdl2SoftwareFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TargetReadBack)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TargetPassReadAndEncodePng)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
