// Start-up as the host sees it: from nativeInit to the first frame drawn (the context's own
// set-up excluded), beside llvmpipe's floor for it measured in the same run: a shader program
// and one draw of the splash screen's two pictures, decoded and uploaded, in raw GL. A first
// launch (an empty writable folder, so the store is created) is measured beside a later one
// (the store left by the launch before).
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/desktop_session.h"
#include "engine/egl_headless_context.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/recording_audio.h"

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
const char* const kSplashPictures[] = {"splash_pomvale_portarit.png", "play_portrait.png"};

class QuietLog final : public engine::LogSink {
  public:
    void write(engine::LogLevel, std::string_view, std::string_view) override {}
};

template <typename Run>
double timed(Run run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

/// What any renderer must do for the splash screen's first frame.
void drawSplashInRawGl() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER,
                                    "attribute vec2 p; attribute vec2 t; varying vec2 v;"
                                    "void main() { v = t; gl_Position = vec4(p, 0.0, 1.0); }"));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER,
                                    "precision mediump float; varying vec2 v;"
                                    "uniform sampler2D s;"
                                    "void main() { gl_FragColor = texture2D(s, v); }"));
    glBindAttribLocation(program, 0, "p");
    glBindAttribLocation(program, 1, "t");
    glLinkProgram(program);
    glUseProgram(program);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const float quad[] = {-1, -1, 0, 1, 1, -1, 1, 1, 1, 1, 1, 0, -1, 1, 0, 0};
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, quad);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, quad + 2);
    for (const char* name : kSplashPictures) {
        const std::optional<engine::Image> picture =
            engine::decodePngFile(std::string(TINSELFIT_RESOURCES_DIR) + "/" + name);
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture->width, picture->height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, picture->rgba.data());
        glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    }
}

/// From a current context to the first frame drawn, with `data` as the writable folder.
double launchToFirstFrame(const std::string& data) {
    const auto context = engine::EglHeadlessContext::create(kWidth, kHeight);
    engine::RecordingAudioBackend audio(nullptr, engine::RecordingAudioBackend::Keeping::Nothing);
    desktop::DesktopSession session(*context, audio, {TINSELFIT_RESOURCES_DIR, data, data, {}});
    return timed([&] {
        session.start();
        session.frame();
    });
}

/// An empty folder of its own under the system's temporary folder, gone with what the game
/// wrote there.
class EmptyFolder {
  public:
    EmptyFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tinselfit-first-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~EmptyFolder() { std::filesystem::remove_all(path_); }
    EmptyFolder(const EmptyFolder&) = delete;
    EmptyFolder& operator=(const EmptyFolder&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// The counters NAME_median_ms and BESIDE_median_ms, in milliseconds, and ratio_to_BESIDE.
void reportMedians(benchmark::State& state, const std::string& name,
                   const std::vector<double>& seconds, const std::string& beside,
                   const std::vector<double>& besideSeconds) {
    const double measured = median(seconds);
    const double reference = median(besideSeconds);
    state.counters[name + "_median_ms"] = measured * 1000.0;
    state.counters[beside + "_median_ms"] = reference * 1000.0;
    state.counters["ratio_to_" + beside] = measured / reference;
}

/// The game's start and the floor alternate in every iteration, each on a fresh context, so
/// that both see the same machine; the time is the game's, the counters give both medians and
/// their ratio.
void BM_NativeInitToFirstFrameAgainstRawFloor(benchmark::State& state) {
    QuietLog quiet;
    engine::ScopedLogSink logScope(quiet);
    const std::string data = (std::filesystem::temp_directory_path() / "tinselfit-start").string();
    std::vector<double> gameSeconds;
    std::vector<double> floorSeconds;
    for (auto _ : state) {
        const double seconds = launchToFirstFrame(data);
        state.SetIterationTime(seconds);
        gameSeconds.push_back(seconds);
        const auto context = engine::EglHeadlessContext::create(kWidth, kHeight);
        floorSeconds.push_back(timed(drawSplashInRawGl));
    }
    reportMedians(state, "game", gameSeconds, "floor", floorSeconds);
}

BENCHMARK(BM_NativeInitToFirstFrameAgainstRawFloor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

/// A first launch and a later one alternate in every iteration; the time is the first launch's,
/// the counters give both medians and their ratio. The later launch finds the store that the
/// launch before it left.
void BM_FirstLaunchAgainstALaterLaunch(benchmark::State& state) {
    QuietLog quiet;
    engine::ScopedLogSink logScope(quiet);
    const EmptyFolder earlier;
    launchToFirstFrame(earlier.path());
    std::vector<double> firstSeconds;
    std::vector<double> laterSeconds;
    for (auto _ : state) {
        {
            const EmptyFolder empty;
            const double seconds = launchToFirstFrame(empty.path());
            state.SetIterationTime(seconds);
            firstSeconds.push_back(seconds);
        }
        laterSeconds.push_back(launchToFirstFrame(earlier.path()));
    }
    reportMedians(state, "first", firstSeconds, "later", laterSeconds);
}

BENCHMARK(BM_FirstLaunchAgainstALaterLaunch)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
