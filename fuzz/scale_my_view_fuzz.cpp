// The host's ScaleMyView text, any bytes, through the game's view scaling on a running scene.
#include <memory>
#include <string>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/message_box.h"
#include "engine/recording_renderer.h"
#include "engine/scene.h"
#include "engine/sqlite_store.h"
#include "fuzz_target.h"
#include "quiet_log.h"
#include "shell/view_scaling.h"

namespace {

// One engine for the whole run. Its store names a folder that does not exist, so values stay
// in memory and no input touches the disk.
struct ScaledGame {
    ScaledGame() : engine(renderer, messageBox, engine::Files({}, "/nonexistent-fuzz-folder/")) {
        engine.setStore(engine::openSqliteStore("/nonexistent-fuzz-folder/store.sqlite"));
        engine::Engine::setCurrent(&engine);
        engine.director().setSurfaceSize(768, 1024);
        engine.director().runWithScene(std::make_unique<engine::Scene>());
        engine.director().frame(1.0f / 60.0f);
    }

    tinselfit::fuzz::QuietLog quiet;
    engine::RecordingRenderer renderer;
    engine::LogMessageBox messageBox;
    engine::Engine engine;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ScaledGame game;
    tinselfit::scaleViewFromHost(std::string(reinterpret_cast<const char*>(data), size));
    game.engine.director().frame(1.0f / 60.0f);
    return 0;
}
