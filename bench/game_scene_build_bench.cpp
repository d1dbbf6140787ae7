// The dress-up scene built by its own code with an empty picture cache, and its first frame
// (which uploads what it shows), beside serial libpng decoding of the same picture files, its
// floor, in the same run; the same build with the pack read as a phone's host reads it from the
// app's package, beside the build from the folder. Then the frames after it against an ordinary
// frame of the scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/texture_cache.h"
#include "game_harness.h"
#include "pack_file_source.h"

namespace {

using bench::Game;

/// The pack as the folder and as the host's package, one chosen before each build.
std::shared_ptr<bench::SwitchedSource> switchedSource() {
    static const std::shared_ptr<bench::SwitchedSource> source = [] {
        const std::string pack =
            (std::filesystem::temp_directory_path() / "tinselfit-bench-pack").string();
        return std::make_shared<bench::SwitchedSource>(
            engine::folderSource({TINSELFIT_RESOURCES_DIR}),
            std::make_shared<const bench::PackFileSource>(TINSELFIT_RESOURCES_DIR, pack));
    }();
    return source;
}

/// The game of this program, reading through the switched source (the folder unless a
/// benchmark says otherwise).
Game& game() {
    static Game instance(switchedSource());
    return instance;
}

constexpr const char* kDressUp = "Dreesupview";

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Builds the dress-up scene from an empty cache and draws its first frame.
void buildDressUp(Game& g) {
    engine::Engine& engine = engine::Engine::current();
    engine.textures().removeAll();
    engine.director().replaceScene(tinselfit::makeScene(kDressUp));
    g.session.frame();
}

/// The files that the dress-up scene reads.
const std::vector<std::string>& dressUpPictureFiles() {
    static const std::vector<std::string> files = [] {
        Game& g = game();
        buildDressUp(g);
        engine::Engine& engine = engine::Engine::current();
        std::vector<std::string> paths;
        for (const std::string& name : engine.textures().names()) {
            paths.push_back(engine.files().fullPath(name));
        }
        return paths;
    }();
    return files;
}

void BM_DressUpBuild(benchmark::State& state) {
    Game& g = game();
    bench::IterationTimes times(state);
    for (auto _ : state) {
        times.add(Game::timed([&] { buildDressUp(g); }));
        g.frames(2);
    }
    state.counters["pictures"] = static_cast<double>(dressUpPictureFiles().size());
}

/// The build with the pack read from the host's package, alternating with the build from the
/// folder in each iteration so that both meet the same load: both medians and their ratio.
void BM_DressUpBuildThroughTheHostsPackage(benchmark::State& state) {
    Game& g = game();
    bench::IterationTimes times(state);
    std::vector<double> folder;
    std::vector<double> package;
    for (auto _ : state) {
        switchedSource()->usePack(false);
        folder.push_back(Game::timed([&] { buildDressUp(g); }));
        g.frames(2);
        switchedSource()->usePack(true);
        const double seconds = Game::timed([&] { buildDressUp(g); });
        package.push_back(seconds);
        times.add(seconds);
        g.frames(2);
    }
    switchedSource()->usePack(false);
    state.counters["folder_median_ms"] = median(folder) * 1000.0;
    state.counters["ratio_to_folder"] = median(package) / median(folder);
}

void BM_SerialLibpngDecodeOfTheSameFiles(benchmark::State& state) {
    const std::vector<std::string>& files = dressUpPictureFiles();
    bench::IterationTimes times(state);
    for (auto _ : state) {
        times.add(Game::timed([&] {
            for (const std::string& path : files) {
                benchmark::DoNotOptimize(engine::decodePngFile(path));
            }
        }));
    }
    state.counters["pictures"] = static_cast<double>(files.size());
}

void BM_DressUpFrame(benchmark::State& state) {
    Game& g = game();
    buildDressUp(g);
    g.seconds(1.0);
    bench::IterationTimes times(state);
    for (auto _ : state) {
        times.add(Game::timed([&] { g.session.frame(); }));
    }
}

/// The slowest of the frames in the 5 s after the build's first one, beside the median frame of
/// the settled scene in the 5 s that follow in the same iteration (the counters give both
/// medians and their ratio) and the slowest of those, which shows what the scene's own
/// animations and the machine's load give without any loading: the second ratio compares the
/// slowest frames of the two stretches.
void BM_DressUpSlowestFrameAfterBuild(benchmark::State& state) {
    Game& g = game();
    bench::IterationTimes times(state);
    std::vector<double> slowests;
    std::vector<double> settledMedians;
    std::vector<double> settledSlowests;
    for (auto _ : state) {
        buildDressUp(g);
        double slowest = 0.0;
        for (int i = 0; i < 300; ++i) {
            slowest = std::max(slowest, Game::timed([&] { g.session.frame(); }));
        }
        times.add(slowest);
        slowests.push_back(slowest);
        std::vector<double> settled;
        for (int i = 0; i < 300; ++i) {
            settled.push_back(Game::timed([&] { g.session.frame(); }));
        }
        settledMedians.push_back(median(settled));
        settledSlowests.push_back(*std::max_element(settled.begin(), settled.end()));
    }
    state.counters["settled_median_ms"] = median(settledMedians) * 1000.0;
    state.counters["ratio_to_settled"] = median(slowests) / median(settledMedians);
    state.counters["settled_slowest_ms"] = median(settledSlowests) * 1000.0;
    state.counters["ratio_to_settled_slowest"] = median(slowests) / median(settledSlowests);
}

BENCHMARK(BM_DressUpBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_DressUpBuildThroughTheHostsPackage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_SerialLibpngDecodeOfTheSameFiles)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_DressUpFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(BM_DressUpSlowestFrameAfterBuild)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
