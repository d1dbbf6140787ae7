/*
 * Skips GL calls that would change nothing. Each setter compares its value with the one it last
 * passed to GL, calls GL only if they differ, then remembers the new one. An empty slot matches
 * nothing, so the first setting after reset() reaches GL. State changed behind the cache goes
 * unnoticed until the next reset().
 */
#include "gl_state_cache.h"

namespace engine {
namespace {

/// Runs `apply` and remembers `value` unless it is already the remembered one.
template <typename T, typename Apply>
void setIfChanged(std::optional<T>& remembered, const T& value, Apply apply) {
    if (remembered && *remembered == value) {
        return;
    }
    apply();
    remembered = value;
}

}  // namespace

void GlStateCache::reset() {
    *this = GlStateCache{};
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    // One texture name is remembered, not one per unit, so bindTexture() is right only while unit
    // 0 stays active.
    glActiveTexture(GL_TEXTURE0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
}

void GlStateCache::useProgram(GLuint program) {
    setIfChanged(program_, program, [&] { glUseProgram(program); });
}

void GlStateCache::bindTexture(GLuint texture) {
    setIfChanged(texture_, texture, [&] { glBindTexture(GL_TEXTURE_2D, texture); });
}

void GlStateCache::bindArrayBuffer(GLuint buffer) {
    setIfChanged(arrayBuffer_, buffer, [&] { glBindBuffer(GL_ARRAY_BUFFER, buffer); });
}

void GlStateCache::bindElementBuffer(GLuint buffer) {
    setIfChanged(elementBuffer_, buffer, [&] { glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer); });
}

void GlStateCache::bindFramebuffer(GLuint framebuffer) {
    setIfChanged(framebuffer_, framebuffer,
                 [&] { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); });
}

void GlStateCache::viewport(GLsizei width, GLsizei height) {
    setIfChanged(viewport_, std::pair{width, height}, [&] { glViewport(0, 0, width, height); });
}

// Drawing alpha 0.5 over a stored 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75, whatever factors `mode`
// holds.
void GlStateCache::blend(BlendMode mode) {
    setIfChanged(blend_, mode,
                 [&] { glBlendFuncSeparate(mode.src, mode.dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); });
}

}  // namespace engine
