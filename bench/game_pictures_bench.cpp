// The two pictures the game writes inside touch handlers, timed on the drawing thread as a
// player pays for them: the whole frame that handles the touch, read-back, conversion,
// encoding and the file's write included. Each sits beside an ordinary frame of the same
// screen, its floor, measured in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game_harness.h"
#include "workshop/textureview.h"

namespace {

using bench::Game;

void fileSize(benchmark::State& state, const std::string& path) {
    state.counters["file_KiB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
}

void BM_MainMenuFrame(benchmark::State& state) {
    Game& g = bench::game();
    bench::openSettingsPanel(g);
    bench::IterationTimes times(state);
    for (auto _ : state) {
        times.add(Game::timed([&] { g.session.frame(); }));
    }
}

void BM_SharePictureTouch(benchmark::State& state) {
    Game& g = bench::game();
    bench::openSettingsPanel(g);
    bench::IterationTimes times(state);
    for (auto _ : state) {
        g.session.touchDown(Game::view(290, 870));
        g.session.frame();
        // A touch that comes on the drawing thread is handled at once: the picture is written
        // there, then the frame draws.
        times.add(Game::timed([&] {
            g.session.touchUp(Game::view(290, 870));
            g.session.frame();
        }));
        // The panel takes touches again after 2 s.
        g.seconds(2.1);
    }
    fileSize(state, g.writtenFile("Image_Save.png"));
}

void BM_TextureStepFrame(benchmark::State& state) {
    Game& g = bench::game();
    g.show("textureview");
    g.tap(121, 112);
    g.seconds(0.5);
    bench::IterationTimes times(state);
    for (auto _ : state) {
        times.add(Game::timed([&] { g.session.frame(); }));
    }
}

/// The texture step's layer in the running scene.
tinselfit::textureview* textureStep() {
    engine::Scene* scene = engine::Engine::current().director().runningScene();
    for (const auto& child : scene != nullptr ? scene->children() : decltype(scene->children()){}) {
        if (auto* layer = dynamic_cast<tinselfit::textureview*>(child.get())) {
            return layer;
        }
    }
    return nullptr;
}

/// What the step arrow's touch does before it builds the dress-up scene: the finished cloth,
/// drawn, read back, converted, encoded and written.
void BM_FinishedClothPicture(benchmark::State& state) {
    Game& g = bench::game();
    g.show("textureview");
    g.tap(121, 112);
    g.seconds(0.5);
    tinselfit::textureview* step = textureStep();
    if (step == nullptr) {
        state.SkipWithError("no texture step running");
        return;
    }
    bench::IterationTimes times(state);
    for (auto _ : state) {
        times.add(Game::timed([&] { step->screenshot(); }));
        g.frames(1);
    }
    fileSize(state, g.writtenFile("cloth_pass_dressup.png"));
}

/// The step arrow's whole touch: the finished cloth, then the dress-up scene's build.
void BM_FinishedClothTouch(benchmark::State& state) {
    Game& g = bench::game();
    bench::IterationTimes times(state);
    for (auto _ : state) {
        g.show("textureview");
        g.tap(121, 112);
        g.seconds(0.5);
        // A touch that comes on the drawing thread is handled at once: the picture is written
        // here, and the dress-up scene is built in the next frame (timed by the scene builds).
        times.add(Game::timed([&] { g.session.touchDown(Game::view(541, 348)); }));
        g.session.touchUp(Game::view(541, 348));
        g.frames(2);
    }
    fileSize(state, g.writtenFile("cloth_pass_dressup.png"));
}

BENCHMARK(BM_MainMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_SharePictureTouch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_TextureStepFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_FinishedClothPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_FinishedClothTouch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

BENCHMARK_MAIN();
