#pragma once

#include <GLES2/gl2.h>

#include <optional>
#include <utility>

#include "engine/renderer.h"

namespace engine {

/// The GL state the renderer sets, remembered so that repeated settings cost no GL call. Reset
/// at the start of every pass, since the host or a new context may have changed anything.
class GlStateCache {
  public:
    /// Forgets every remembered value and sets the state that never changes: blending on,
    /// depth, stencil, scissor, culling and dithering off, texture unit 0, tight pixel rows.
    void reset();

    void useProgram(GLuint program);
    void bindTexture(GLuint texture);
    void bindArrayBuffer(GLuint buffer);
    void bindElementBuffer(GLuint buffer);
    void bindFramebuffer(GLuint framebuffer);
    /// The framebuffer last bound through the cache (0 when none was).
    GLuint framebuffer() const { return framebuffer_.value_or(0); }
    void viewport(GLsizei width, GLsizei height);
    /// The colour blends by `mode`; alpha always composites as "over" (ONE, ONE_MINUS_SRC_ALPHA)
    /// so that a target's coverage stays right whatever the colour blend.
    void blend(BlendMode mode);

  private:
    std::optional<GLuint> program_;
    std::optional<GLuint> texture_;
    std::optional<GLuint> arrayBuffer_;
    std::optional<GLuint> elementBuffer_;
    std::optional<GLuint> framebuffer_;
    std::optional<std::pair<GLsizei, GLsizei>> viewport_;
    std::optional<BlendMode> blend_;
};

}  // namespace engine
