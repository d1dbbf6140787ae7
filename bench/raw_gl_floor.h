/*
 * Turns the engine's quads and images into buffers, textures and a program that plain GL calls can
 * draw. Colours are premultiplied on the CPU, in the vertices and in the texels, so the shader's
 * product of the two is premultiplied as well. The caller makes the program, vertices and indices,
 * binds the vertex buffer and then calls setRawVertexLayout, whose attribute numbers match those
 * bound in rawProgram. The functions need a current GL context wherever they call GL, and the
 * caller deletes the objects they return.
 */
#pragma once

// The raw GL floor the frame benchmarks compare the engine's renderer with: the engine's quads
// as premultiplied vertices in one buffer, drawn by a minimal shader with hand-written GL calls.
#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/image.h"
#include "engine/renderer.h"

namespace bench {

// 20 bytes with the colour at offset 16; setRawVertexLayout takes its stride and offsets from
// here.
struct RawVertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
};

/// c * a / 255 rounded to nearest, as the engine does.
inline std::uint8_t premultiplied(std::uint8_t c, std::uint8_t a) {
    // Doubling both sides adds the half in whole numbers: 100 * 130 / 255 is 50.98, and (26000 +
    // 255) / 510 gives 51 where plain division gives 50. Alpha 255 leaves c unchanged.
    return static_cast<std::uint8_t>((unsigned{c} * a * 2u + 255u) / 510u);
}

inline GLuint rawProgram() {
    const char* vertex = R"(
attribute vec2 a_position; attribute vec2 a_uv; attribute vec4 a_color;
uniform vec4 u_drawingToClip; varying vec2 v_uv; varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_drawingToClip.xy + u_drawingToClip.zw, 0.0, 1.0);
    v_uv = a_uv; v_color = a_color;
})";
    const char* fragment = R"(
precision mediump float; uniform sampler2D u_picture; varying vec2 v_uv; varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_picture, v_uv) * v_color; })";
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is just marked here and goes away with the program.
        glDeleteShader(shader);
    }
    // Attribute locations take effect at linking, so they have to be bound before glLinkProgram.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_uv");
    glBindAttribLocation(program, 2, "a_color");
    glLinkProgram(program);
    return program;
}

/// `image` premultiplied and uploaded with the engine's filtering and wrapping.
inline GLuint rawTexture(const engine::Image& image) {
    std::vector<std::uint8_t> pixels = image.rgba;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        for (std::size_t k = 0; k < 3; ++k) {
            pixels[i + k] = premultiplied(pixels[i + k], pixels[i + 3]);
        }
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter needs mipmaps; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GLES2 requires clamping for sizes that are not powers of two, such as a 768-wide backdrop.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    return name;
}

/// Four vertices a quad, corners in the engine's order, colours premultiplied.
inline std::vector<RawVertex> rawVertices(const std::vector<engine::Quad>& quads) {
    std::vector<RawVertex> vertices;
    vertices.reserve(quads.size() * 4);
    for (const engine::Quad& quad : quads) {
        const float us[4] = {quad.uv.minX(), quad.uv.maxX(), quad.uv.maxX(), quad.uv.minX()};
        // The corners start at the bottom and the picture's first row is its top, so the bottom
        // corners take the larger v.
        const float vs[4] = {quad.uv.maxY(), quad.uv.maxY(), quad.uv.minY(), quad.uv.minY()};
        const engine::Color4B c = quad.color;
        for (int i = 0; i < 4; ++i) {
            vertices.push_back({quad.corners[i].x, quad.corners[i].y, us[i], vs[i],
                                premultiplied(c.r, c.a), premultiplied(c.g, c.a),
                                premultiplied(c.b, c.a), c.a});
        }
    }
    return vertices;
}

/// Two triangles a quad.
inline std::vector<GLushort> rawIndices(std::size_t quadCount) {
    std::vector<GLushort> indices;
    indices.reserve(quadCount * 6);
    for (std::size_t q = 0; q < quadCount; ++q) {
        for (const std::size_t corner : {0u, 1u, 2u, 2u, 3u, 0u}) {
            // Quad 1 gives 4, 5, 6, 6, 7, 4. Indices are 16-bit, so quadCount may be at most
            // 16384; beyond that they would wrap to earlier vertices.
            indices.push_back(static_cast<GLushort>(q * 4 + corner));
        }
    }
    return indices;
}

/// Points the program's three attributes into the bound array buffer of `RawVertex`.
inline void setRawVertexLayout() {
    constexpr GLsizei kStride = sizeof(RawVertex);
    const auto at = [](std::size_t bytes) {
        return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
    };
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(RawVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(RawVertex, u)));
    // Normalised, so the bytes 0 to 255 reach the shader as 0.0 to 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, at(offsetof(RawVertex, r)));
}

}  // namespace bench
