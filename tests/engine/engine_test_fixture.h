#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/message_box.h"
#include "engine/picture_pool.h"
#include "engine/recording_renderer.h"
#include "temp_folder.h"

namespace engine::testing {

inline constexpr float kStep = 1.0f / 60.0f;

/// A solid picture of one colour.
inline Image solidImage(int width, int height, Color4B color) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, color);
        }
    }
    return image;
}

/// An engine on the recording renderer with a 768 x 1024 design stretched over a surface of the
/// same size, installed for the test, with the log captured.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest()
        : logScope_(log),
          engine_(renderer, messageBox, Files({resources.path()}, resources.file("writable"))),
          current_(engine_) {
        director().setSurfaceSize(768, 1024);
        director().setDesignResolution({768.0f, 1024.0f}, ResolutionPolicy::StretchToFit);
    }

    Engine& engine() { return engine_; }
    PicturePool& pictures() { return engine_.pictures(); }
    Director& director() { return engine_.director(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            director().frame(kStep);
        }
    }

    /// Puts a solid picture in the texture cache under `name`.
    HeldPicture picture(const std::string& name, int width = 10, int height = 10,
                        Color4B color = {255, 255, 255, 255}) {
        return engine_.textures().add(name, solidImage(width, height, color));
    }

    /// A drawing point as the host would report it (view coordinates of the 768 x 1024 surface).
    static TouchInput at(Vec2 drawingPoint, int id = 0) {
        return {id, {drawingPoint.x, 1024.0f - drawingPoint.y}};
    }
    void touchDown(Vec2 p, int id = 0) { director().touchesBegan({at(p, id)}); }
    void touchMove(Vec2 p, int id = 0) { director().touchesMoved({at(p, id)}); }
    void touchUp(Vec2 p, int id = 0) { director().touchesEnded({at(p, id)}); }
    void tap(Vec2 p, int id = 0) {
        touchDown(p, id);
        touchUp(p, id);
    }

    TempFolder resources;
    RecordingRenderer renderer;
    RecordingMessageBox messageBox;
    CapturingLogSink log;

  private:
    ScopedLogSink logScope_;
    Engine engine_;
    ScopedCurrentEngine current_;
};

}  // namespace engine::testing
