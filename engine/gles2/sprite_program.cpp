/*
 * Builds the shader program that draws textured, tinted quads and sets its coordinate mapping.
 * build compiles both shaders, fixes the attribute slots, links, and stores the program and its
 * uniform location once linking has succeeded; it also leaves the program in use. setDrawingArea
 * relies on that location, so it needs a successful build first. All of it needs a current GL
 * context.
 */
#include "sprite_program.h"

#include <string>

#include "engine/log.h"

namespace engine {
namespace {

constexpr const char* kTag = "GLES2";

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_drawingToClip;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_drawingToClip.xy + u_drawingToClip.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

constexpr const char* kFragmentSource = R"(
precision mediump float;
uniform sampler2D u_picture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_picture, v_uv) * v_color;
}
)";

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL's length counts the terminating zero and may be 0 when there is no log; one byte is kept
    // so the buffer is never empty.
    std::string text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    // Going through c_str cuts the text at its first zero, dropping the terminator from the
    // string's length.
    return text.c_str();
}

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        logf(LogLevel::Error, kTag, "shader does not compile: %s", infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool SpriteProgram::build() {
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentSource);
    if (vertex == 0 || fragment == 0) {
        // One of the two may have compiled and must be freed; glDeleteShader ignores 0 for the
        // other.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        program_ = 0;
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute slots take effect at link time, so they have to be bound before glLinkProgram.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kUvAttribute, "a_uv");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glLinkProgram(program);
    // The shaders are still attached, so GL just marks them and frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        logf(LogLevel::Error, kTag, "shader program does not link: %s",
             infoLog(program, true).c_str());
        glDeleteProgram(program);
        program_ = 0;
        return false;
    }
    program_ = program;
    drawingToClip_ = glGetUniformLocation(program, "u_drawingToClip");
    glUseProgram(program);
    // glUniform1i writes to the program in use, hence glUseProgram first. The 0 is a texture unit,
    // not a texture name.
    glUniform1i(glGetUniformLocation(program, "u_picture"), 0);
    return true;
}

void SpriteProgram::destroy() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
    program_ = 0;
}

void SpriteProgram::setDrawingArea(float width, float height) const {
    // Clip space runs from -1 to 1, two units wide: at width 800, x 0 maps to -1, 400 to 0 and 800
    // to 1. Width and height must not be zero.
    glUniform4f(drawingToClip_, 2.0f / width, 2.0f / height, -1.0f, -1.0f);
}

}  // namespace engine
