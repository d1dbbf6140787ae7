// The game's own share of memory over repeated trips round the game (main menu with its share
// picture, the texture step with its finished cloth, the dress-up scene), against the resident
// memory of the bare context and renderer measured in the same run before the game starts.
#include <benchmark/benchmark.h>

#include "game_harness.h"

namespace {

using bench::Game;

constexpr double kKilobytesPerMegabyte = 1024.0;

void tripRoundTheGame(Game& g) {
    bench::openSettingsPanel(g);
    g.tap(290, 870);
    g.seconds(2.1);
    g.show("textureview");
    g.tap(121, 112);
    g.seconds(0.5);
    g.tap(541, 348);
    g.seconds(1.0);
}

void BM_TwentyTripsRoundTheGame(benchmark::State& state) {
    Game& g = bench::game();
    long peakAfterSecond = 0;
    for (auto _ : state) {
        for (int trip = 1; trip <= 20; ++trip) {
            tripRoundTheGame(g);
            if (trip == 2) {
                peakAfterSecond = Game::residentKilobytes("VmHWM:");
            }
        }
    }
    const long peak = Game::residentKilobytes("VmHWM:");
    state.counters["bare_context_MB"] = g.bareContextKilobytes / kKilobytesPerMegabyte;
    state.counters["peak_MB"] = peak / kKilobytesPerMegabyte;
    state.counters["game_share_MB"] = (peak - g.bareContextKilobytes) / kKilobytesPerMegabyte;
    state.counters["growth_after_second_trip_MB"] =
        (peak - peakAfterSecond) / kKilobytesPerMegabyte;
}

BENCHMARK(BM_TwentyTripsRoundTheGame)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
