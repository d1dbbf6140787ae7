#pragma once

// The real game on a headless context with the built resource pack, for benchmarks that time
// what a player pays for: driven through the entry points as the headless runner drives it.
#include <GLES2/gl2.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/desktop_session.h"
#include "desktop/memory_policy.h"
#include "engine/director.h"
#include "engine/egl_headless_context.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/recording_audio.h"
#include "scenes/scene_table.h"

namespace bench {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;

/// Log lines would only slow the frames down.
class QuietLog final : public engine::LogSink {
  public:
    void write(engine::LogLevel, std::string_view, std::string_view) override {}
};

/// The real game on a headless context with the built resource pack, driven through the
/// entry points as the headless runner drives it.
struct Game {
    /// With `resources`, the game reads its pack from there instead of the built folder.
    explicit Game(std::shared_ptr<const engine::ResourceSource> resources = nullptr)
        : resourceSource(std::move(resources)) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        bareContextKilobytes = residentKilobytes("VmRSS:");
        desktop::returnFreedPicturesToTheSystem();
        session.start();
    }

    /// A line of the process's status in kilobytes: "VmRSS:" now, "VmHWM:" at its peak.
    static long residentKilobytes(std::string_view field) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind(field, 0) == 0) {
                return std::stol(line.substr(field.size()));
            }
        }
        return 0;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            session.frame();
        }
    }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
    static script::ViewPoint view(float x, float y) { return {x, static_cast<float>(kHeight) - y}; }
    void tap(float x, float y) {
        session.touchDown(view(x, y));
        session.frame();
        session.touchUp(view(x, y));
        session.frame();
    }
    /// Lets the rasterizer finish what earlier frames queued, so a timed frame pays only for
    /// itself.
    static void settle() { glFinish(); }
    /// The wall time of `run`, on the calling (drawing) thread.
    template <typename Run>
    static double timed(Run run) {
        settle();
        const auto start = std::chrono::steady_clock::now();
        run();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    /// The wall time of one frame with the input given before it, until the GPU has drawn
    /// it, as the headless runner's --frame-times measures a frame.
    template <typename Input>
    double drawnFrame(Input input) {
        settle();
        const auto start = std::chrono::steady_clock::now();
        input();
        session.frame();
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double drawnFrame() {
        return drawnFrame([] {});
    }

    void show(const char* sceneClass) {
        engine::Engine::current().director().replaceScene(tinselfit::makeScene(sceneClass));
        frames(2);
    }

    std::string writtenFile(std::string_view name) const {
        return (std::filesystem::path(data) / name).string();
    }

    /// Resident memory with the context and the renderer made, before the game starts.
    long bareContextKilobytes = 0;
    std::string data = (std::filesystem::temp_directory_path() / "tinselfit-bench").string();
    QuietLog quiet;
    engine::ScopedLogSink logScope{quiet};
    std::unique_ptr<engine::EglHeadlessContext> context =
        engine::EglHeadlessContext::create(kWidth, kHeight);
    engine::RecordingAudioBackend audio;
    std::shared_ptr<const engine::ResourceSource> resourceSource;
    desktop::DesktopSession session{
        *context, audio, {TINSELFIT_RESOURCES_DIR, data, data, {}, resourceSource}};
};

/// Each iteration's manual time, kept to report the median beside Google Benchmark's mean: on
/// a machine shared with other work a few slow iterations would otherwise hide the typical one.
class IterationTimes {
  public:
    explicit IterationTimes(benchmark::State& state) : state_(state) {}
    ~IterationTimes() {
        if (seconds_.empty()) {
            return;
        }
        std::sort(seconds_.begin(), seconds_.end());
        state_.counters["median_ms"] = seconds_[seconds_.size() / 2] * 1000.0;
        state_.counters["max_ms"] = seconds_.back() * 1000.0;
    }
    IterationTimes(const IterationTimes&) = delete;
    IterationTimes& operator=(const IterationTimes&) = delete;

    /// One iteration that took `seconds`.
    void add(double seconds) {
        sample(seconds);
        state_.SetIterationTime(seconds);
    }
    /// One of several timed pieces of an iteration, for the median and the longest only.
    void sample(double seconds) { seconds_.push_back(seconds); }

  private:
    benchmark::State& state_;
    std::vector<double> seconds_;
};

/// One game for the whole benchmark program: the engine is a process-wide singleton.
inline Game& game() {
    static Game instance;
    return instance;
}

/// The main menu with its settings panel open and its share button working.
inline void openSettingsPanel(Game& g) {
    g.show("HelloWorld");
    g.tap(60, 870);
    g.seconds(1.5);
}

/// Writes the two pictures as the game does: the share picture from the main menu, the
/// finished cloth from the texture step (which then opens the dress-up scene).
inline void writeBothPictures(Game& g) {
    openSettingsPanel(g);
    g.tap(290, 870);
    g.seconds(2.1);
    g.show("textureview");
    g.tap(121, 112);
    g.seconds(0.5);
    g.tap(541, 348);
    g.frames(2);
}

}  // namespace bench
