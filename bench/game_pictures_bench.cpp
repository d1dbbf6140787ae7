// The two pictures the game writes inside touch handlers, timed on the drawing thread as a
// player pays for them: the whole frame that handles the touch, drawing and read-back included,
// and (`later_frame`) the frames after it at the host's pace, in which a deferred read-back runs
// and the host is told of the file. The turn to straight alpha, the encoding, the write, the
// sync and the rename run on the picture-writing thread: `file` is the time from the touch
// until the file is complete. `thread_cpu` is the drawing thread's own processor time in the
// timed part, which a machine shared with other work does not stretch. Each sits beside an ordinary
// frame of the same screen, its floor, measured in the same run.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/image.h"
#include "game_harness.h"
#include "workshop/textureview.h"

namespace {

using bench::Game;
using Clock = std::chrono::steady_clock;

constexpr auto kFrameInterval = std::chrono::microseconds(16667);

void fileSize(benchmark::State& state, const std::string& path) {
    state.counters["file_KiB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
}

/// Milliseconds of one figure over the iterations, reported as its median and its longest.
class Samples {
  public:
    Samples(benchmark::State& state, std::string name) : state_(state), name_(std::move(name)) {}
    ~Samples() {
        if (ms_.empty()) {
            return;
        }
        std::sort(ms_.begin(), ms_.end());
        state_.counters[name_ + "_median_ms"] = ms_[ms_.size() / 2];
        state_.counters[name_ + "_max_ms"] = ms_.back();
    }
    Samples(const Samples&) = delete;
    Samples& operator=(const Samples&) = delete;

    void add(Clock::duration time) {
        ms_.push_back(std::chrono::duration<double, std::milli>(time).count());
    }

  private:
    benchmark::State& state_;
    std::string name_;
    std::vector<double> ms_;
};

/// The calling thread's own processor time so far: beside the wall time, what the drawing
/// thread's work costs on a machine busy with other work (waits are not in it).
Clock::duration threadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(now.tv_sec) +
                                                       std::chrono::nanoseconds(now.tv_nsec));
}

/// `run`'s wall time on the drawing thread, its processor time sampled into `cpu`.
template <typename Run>
double timedWithCpu(Run run, Samples& cpu) {
    Clock::duration used{};
    const double seconds = Game::timed([&] {
        const Clock::duration before = threadCpuTime();
        run();
        used = threadCpuTime() - before;
    });
    cpu.add(used);
    return seconds;
}

/// The time from `start` until the write of `path` has ended.
Clock::duration untilWritten(const std::string& path, Clock::time_point start) {
    engine::waitForPictureWrite(path);
    return Clock::now() - start;
}

/// Frames at the host's pace for `seconds`, each one's drawing-thread time sampled.
void pacedFrames(Game& g, double seconds, Samples& frames) {
    const int count = static_cast<int>(seconds * 60.0 + 0.5);
    Clock::time_point next = Clock::now();
    for (int i = 0; i < count; ++i) {
        next += kFrameInterval;
        std::this_thread::sleep_until(next);
        frames.add(std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(Game::timed([&] { g.session.frame(); }))));
    }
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
    const std::string path = g.writtenFile("Image_Save.png");
    bench::IterationTimes times(state);
    Samples file(state, "file");
    Samples later(state, "later_frame");
    Samples cpu(state, "thread_cpu");
    for (auto _ : state) {
        g.session.touchDown(Game::view(290, 870));
        g.session.frame();
        // A touch that comes on the drawing thread is handled at once: the picture is drawn
        // there, then the frame draws.
        Game::settle();
        const Clock::time_point start = Clock::now();
        times.add(timedWithCpu(
            [&] {
                g.session.touchUp(Game::view(290, 870));
                g.session.frame();
            },
            cpu));
        // The frames that follow at the host's pace: the first reads the picture back and
        // hands it to the writer, a later one tells the host; the panel takes touches again
        // after 2 s.
        pacedFrames(g, 1.0 / 60.0, later);
        file.add(untilWritten(path, start));
        pacedFrames(g, 0.2, later);
        g.seconds(1.9);
    }
    fileSize(state, path);
}

/// The share button's touch as the headless runner's --frame-times sees it: the touch's frame
/// and the ones after it (the picture drawn, read back, handed to the writer), each until the
/// GPU has drawn it, beside as many of the menu's own frames just before, in each iteration.
/// The counters give the median of each frame after the touch (`frame_N`), the median of each
/// iteration's longest beside the median of the menu's longest and of its every frame, and the
/// ratios of the share's longest to both.
void BM_SharePictureFrames(benchmark::State& state) {
    constexpr int kFrames = 9;
    Game& g = bench::game();
    bench::openSettingsPanel(g);
    std::vector<std::vector<double>> after(kFrames);
    std::vector<double> longest;
    std::vector<double> menuLongest;
    std::vector<double> menu;
    for (auto _ : state) {
        double most = 0.0;
        for (int i = 0; i < kFrames; ++i) {
            menu.push_back(g.drawnFrame());
            most = std::max(most, menu.back());
        }
        menuLongest.push_back(most);
        g.drawnFrame([&] { g.session.touchDown(Game::view(290, 870)); });
        most = 0.0;
        for (int i = 0; i < kFrames; ++i) {
            const double seconds =
                i == 0 ? g.drawnFrame([&] { g.session.touchUp(Game::view(290, 870)); })
                       : g.drawnFrame();
            after[static_cast<std::size_t>(i)].push_back(seconds);
            most = std::max(most, seconds);
        }
        longest.push_back(most);
        state.SetIterationTime(most);
        g.seconds(2.1);
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    for (int i = 0; i < kFrames; ++i) {
        state.counters["frame_" + std::to_string(i) + "_ms"] =
            median(after[static_cast<std::size_t>(i)]) * 1000.0;
    }
    state.counters["longest_median_ms"] = median(longest) * 1000.0;
    state.counters["menu_longest_median_ms"] = median(menuLongest) * 1000.0;
    state.counters["menu_median_ms"] = median(menu) * 1000.0;
    state.counters["ratio_to_menu_frame"] = median(longest) / median(menu);
    state.counters["ratio_to_menu_longest"] = median(longest) / median(menuLongest);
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

/// What the step arrow's touch does before it builds the dress-up scene: the finished cloth
/// drawn, read back, converted and handed to the writer.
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
    const std::string path = g.writtenFile("cloth_pass_dressup.png");
    bench::IterationTimes times(state);
    Samples file(state, "file");
    Samples cpu(state, "thread_cpu");
    for (auto _ : state) {
        Game::settle();
        const Clock::time_point start = Clock::now();
        times.add(timedWithCpu([&] { step->screenshot(); }, cpu));
        file.add(untilWritten(path, start));
        g.frames(1);
    }
    fileSize(state, path);
}

/// The step arrow's whole touch: the finished cloth, then the dress-up scene's build, whose
/// reader of the cloth waits for its file.
void BM_FinishedClothTouch(benchmark::State& state) {
    Game& g = bench::game();
    const std::string path = g.writtenFile("cloth_pass_dressup.png");
    bench::IterationTimes times(state);
    Samples file(state, "file");
    Samples later(state, "later_frame");
    Samples cpu(state, "thread_cpu");
    for (auto _ : state) {
        g.show("textureview");
        g.tap(121, 112);
        g.seconds(0.5);
        Game::settle();
        const Clock::time_point start = Clock::now();
        // A touch that comes on the drawing thread is handled at once: the picture is drawn
        // and handed to the writer, and the dress-up scene is built, here.
        times.add(timedWithCpu([&] { g.session.touchDown(Game::view(541, 348)); }, cpu));
        file.add(untilWritten(path, start));
        g.session.touchUp(Game::view(541, 348));
        pacedFrames(g, 0.1, later);
    }
    fileSize(state, path);
}

BENCHMARK(BM_MainMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_SharePictureTouch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_SharePictureFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_TextureStepFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_FinishedClothPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_FinishedClothTouch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

BENCHMARK_MAIN();
