// Every screen's real frames, built by the screens' own code with the built resource pack:
// the draw calls of the busiest frame (the renderer merges consecutive quads of one picture and
// blend) and the drawing thread's time for a frame.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/quad_keeper.h"
#include "engine/renderer.h"
#include "game_harness.h"
#include "quad_floor.h"

namespace {

using bench::Game;

std::size_t lastDrawCalls() {
    return engine::Engine::current().renderer().lastDrawCalls().size();
}

/// Runs `count` frames, timing each and keeping the most draw calls one of them made.
void timeFrames(benchmark::State& state, Game& g, int count) {
    bench::IterationTimes times(state);
    std::size_t most = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            times.add(Game::timed([&] { g.session.frame(); }));
            most = std::max(most, lastDrawCalls());
        }
    }
    state.counters["draw_calls_most"] = static_cast<double>(most);
}

void BM_Screen(benchmark::State& state, const char* sceneClass) {
    Game& g = bench::game();
    g.show(sceneClass);
    g.seconds(0.5);
    timeFrames(state, g, 1);
}

/// The dress-up scene with the first category's item strip open.
void BM_DressUpStripOpen(benchmark::State& state) {
    Game& g = bench::game();
    g.show("Dreesupview");
    g.seconds(0.5);
    g.tap(690, 807);
    g.seconds(0.5);
    timeFrames(state, g, 1);
}

/// The dress-up scene's backgrounds, one after another up to the eighth, by the background
/// button on the panel's second page: 3 s of frames each (the median and longest frame in the
/// counters; the time is all of them).
void BM_DressUpBackgrounds(benchmark::State& state) {
    Game& g = bench::game();
    g.show("Dreesupview");
    g.seconds(0.5);
    g.tap(595, 398);
    g.seconds(0.5);
    bench::IterationTimes times(state);
    std::size_t most = 0;
    for (auto _ : state) {
        double total = 0.0;
        for (int background = 1; background <= 8; ++background) {
            g.tap(690, 310);
            for (int i = 0; i < 180; ++i) {
                const double seconds = Game::timed([&] { g.session.frame(); });
                times.sample(seconds);
                total += seconds;
                most = std::max(most, lastDrawCalls());
            }
        }
        state.SetIterationTime(total);
    }
    state.counters["draw_calls_most"] = static_cast<double>(most);
}

/// The busiest real frame, the dress-up scene with background 8 (by the panel's second page)
/// and then, back on the first page, the first category's item strip open, drawn
/// by the game's GLES2 renderer beside the raw floor drawing the same quads in one draw call,
/// the two alternating in every iteration. The time is the renderer's; the counters give both
/// medians and their ratio.
void BM_DressUpBusiestFrameAgainstRawFloor(benchmark::State& state) {
    Game& g = bench::game();
    g.show("Dreesupview");
    g.seconds(0.5);
    g.tap(690, 807);
    g.seconds(0.5);
    g.tap(595, 398);
    g.seconds(0.5);
    for (int background = 1; background <= 8; ++background) {
        g.tap(690, 310);
        g.seconds(0.2);
    }
    std::vector<engine::Quad> quads;
    engine::QuadKeeper capture(quads);
    bench::drawRunningScene(capture);
    engine::Renderer& renderer = engine::Engine::current().renderer();
    const bench::RawFloor floor(quads, engine::Engine::current().director().windowSize(),
                                g.context->frameBuffer());
    // Uploads whatever the renderer has not drawn yet before the clock starts.
    bench::drawRunningScene(renderer);
    floor.draw();
    Game::settle();

    std::vector<double> engineSeconds;
    std::vector<double> floorSeconds;
    for (auto _ : state) {
        const double seconds = Game::timed([&] {
            bench::drawRunningScene(renderer);
            glFinish();
        });
        state.SetIterationTime(seconds);
        engineSeconds.push_back(seconds);
        floorSeconds.push_back(Game::timed([&] {
            floor.draw();
            glFinish();
        }));
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const double engineMedian = median(engineSeconds);
    const double floorMedian = median(floorSeconds);
    state.counters["engine_median_ms"] = engineMedian * 1000.0;
    state.counters["floor_median_ms"] = floorMedian * 1000.0;
    state.counters["ratio_to_floor"] = engineMedian / floorMedian;
    state.counters["draw_calls"] = static_cast<double>(renderer.lastDrawCalls().size());
    state.counters["quads"] = static_cast<double>(quads.size());
}

BENCHMARK_CAPTURE(BM_Screen, SplashActivity, "SplashActivity")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK_CAPTURE(BM_Screen, HelloWorld, "HelloWorld")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK_CAPTURE(BM_Screen, Tailorview, "Tailorview")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK_CAPTURE(BM_Screen, Sprayview, "Sprayview")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK_CAPTURE(BM_Screen, Ironview, "Ironview")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK_CAPTURE(BM_Screen, Chockdesignview, "Chockdesignview")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK_CAPTURE(BM_Screen, Cutclothview, "Cutclothview")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK_CAPTURE(BM_Screen, textureview, "textureview")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK_CAPTURE(BM_Screen, Dreesupview, "Dreesupview")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK(BM_DressUpStripOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(BM_DressUpBackgrounds)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DressUpBusiestFrameAgainstRawFloor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);

}  // namespace

BENCHMARK_MAIN();
