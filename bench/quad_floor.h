#pragma once

// The floor a real frame is held to: the quads the running scene draws, kept by the engine's
// quad keeper, drawn again in raw GL from one buffer with one texture in one draw call.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/geometry.h"
#include "engine/picture_pool.h"
#include "engine/quad_keeper.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "game_harness.h"
#include "raw_gl_floor.h"

namespace bench {

/// The running scene drawn once through `renderer`, as the director draws a frame.
inline void drawRunningScene(engine::Renderer& renderer) {
    engine::Director& director = engine::Engine::current().director();
    renderer.beginFrame(director.windowSize(), {0, 0, 0, 255});
    director.runningScene()->visit(renderer, engine::Affine());
    renderer.endFrame();
}

/// The raw floor for `quads`: one buffer, one texture as large as the largest picture drawn,
/// one draw call.
class RawFloor {
  public:
    RawFloor(const std::vector<engine::Quad>& quads, engine::Size designSize, unsigned frameBuffer)
        : frameBuffer_(frameBuffer),
          designSize_(designSize),
          indexCount_(static_cast<GLsizei>(quads.size() * 6)) {
        int width = 1;
        int height = 1;
        const engine::PicturePool& pictures = engine::Engine::current().pictures();
        for (const engine::Quad& quad : quads) {
            width = std::max(width, pictures.pixelSize(quad.picture).width);
            height = std::max(height, pictures.pixelSize(quad.picture).height);
        }
        engine::Image picture(width, height);
        std::fill(picture.rgba.begin(), picture.rgba.end(), std::uint8_t{255});
        program_ = rawProgram();
        texture_ = rawTexture(picture);
        vertices_ = rawVertices(quads);
        const std::vector<GLushort> indices = rawIndices(quads.size());
        glGenBuffers(2, buffers_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2),
                     indices.data(), GL_STATIC_DRAW);
    }
    ~RawFloor() {
        glDeleteBuffers(2, buffers_);
        glDeleteTextures(1, &texture_);
        glDeleteProgram(program_);
    }
    RawFloor(const RawFloor&) = delete;
    RawFloor& operator=(const RawFloor&) = delete;

    /// Sets all of its GL state each time, since the engine's renderer draws in between.
    void draw() const {
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
        glViewport(0, 0, kWidth, kHeight);
        glUseProgram(program_);
        glUniform4f(glGetUniformLocation(program_, "u_drawingToClip"), 2.0f / designSize_.width,
                    2.0f / designSize_.height, -1.0f, -1.0f);
        glUniform1i(glGetUniformLocation(program_, "u_picture"), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(RawVertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        setRawVertexLayout();
        for (GLuint attribute = 0; attribute < 3; ++attribute) {
            glEnableVertexAttribArray(attribute);
        }
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);
    }

  private:
    unsigned frameBuffer_;
    engine::Size designSize_;
    GLsizei indexCount_;
    GLuint program_ = 0;
    GLuint texture_ = 0;
    GLuint buffers_[2] = {0, 0};
    std::vector<RawVertex> vertices_;
};

}  // namespace bench
