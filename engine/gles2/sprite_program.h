#pragma once

#include <GLES2/gl2.h>

namespace engine {

/// The one shader program for sprites and particles: a premultiplied picture times a
/// premultiplied vertex colour, positions mapped to clip space by a scale and an offset.
class SpriteProgram {
  public:
    static constexpr GLuint kPositionAttribute = 0;
    static constexpr GLuint kUvAttribute = 1;
    static constexpr GLuint kColorAttribute = 2;

    /// Compiles and links in the current context; false (with a log line) on failure.
    bool build();
    /// Deletes the program in the current context.
    void destroy();
    /// The context went away with the program in it.
    void forget() { program_ = 0; }

    bool valid() const { return program_ != 0; }
    GLuint name() const { return program_; }
    /// Maps drawing coordinates spanning (width, height), origin bottom-left, onto the viewport.
    /// The program must be in use.
    void setDrawingArea(float width, float height) const;

  private:
    GLuint program_ = 0;
    GLint drawingToClip_ = -1;
};

}  // namespace engine
