// A long play as a child plays it, through the script player that the headless runner uses:
// the demo's fragments round the game twice, the dress-up scene each time with every category
// opened and paged and every background shown (bench/long_play/), the share picture and the
// finished cloth written each round. Every step (the input of a frame and the frame, until the
// GPU has drawn it, as --frame-times waits) is timed and its draw calls kept. Per screen: the
// most and the median draw calls, the settled frame (the median outside entries), the longest
// of an entry's 11 frames against it, and the entry's time beyond 11 settled frames against the
// serial decode of the picture files it read, decoded again right after the entry. Then the
// busiest frame against the raw one-call floor of its quads, the share picture's frames against
// the main menu's settled frame, and the game's memory over the two rounds.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/quad_keeper.h"
#include "engine/scene.h"
#include "game_harness.h"
#include "long_play_reads.h"
#include "quad_floor.h"
#include "script/controls.h"
#include "script/parser.h"
#include "script/player.h"
#include "script/text_file.h"

namespace {

using bench::Game;
using Clock = std::chrono::steady_clock;

/// Frames from a screen's build that count as entering it.
constexpr int kEntryFrames = 11;
/// Alternating rounds of the renderer and the raw floor for one busiest frame.
constexpr int kFloorRounds = 9;
/// The share button's step and the twenty after it: beyond the frame that tells the host in a
/// reproducible run, which waits there for the write if it must.
constexpr std::size_t kShareSteps = 21;
/// Serial decodes of an entry's files, for their median.
constexpr int kDecodeRounds = 3;
constexpr double kKilobytesPerMegabyte = 1024.0;

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double milliseconds(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

/// One step: what a frame's input and the frame cost, and what the frame drew.
struct Step {
    double ms = 0.0;
    std::size_t drawCalls = 0;
    /// The screen being shown or slid in (named once its slide has ended).
    std::string screen;
    /// The step handles the share button's touch.
    bool share = false;
};

struct Entry {
    std::size_t firstStep = 0;
    std::string screen;
    double decodeFloorMs = 0.0;
    std::size_t pictures = 0;
};

struct Busiest {
    std::string screen;
    std::size_t drawCalls = 0;
    std::size_t quads = 0;
    double stepMs = 0.0;
    double rendererMs = 0.0;
    double floorMs = 0.0;
};

struct Tour {
    std::vector<Step> steps;
    std::vector<Entry> entries;
    Busiest busiest;
    double bareContextMB = 0.0;
    double peakMB = 0.0;
    double peakAfterFirstRoundMB = 0.0;
    std::string failure;
};

/// The renderer drawing the running scene again beside the raw floor drawing its quads in one
/// call, alternating: both medians.
Busiest compareWithFloor(Game& g, const std::vector<engine::Quad>& quads) {
    engine::Renderer& renderer = engine::Engine::current().renderer();
    const bench::RawFloor floor(quads, engine::Engine::current().director().windowSize(),
                                g.context->frameBuffer());
    floor.draw();
    std::vector<double> engine;
    std::vector<double> raw;
    for (int round = 0; round < kFloorRounds; ++round) {
        engine.push_back(Game::timed([&] {
            bench::drawRunningScene(renderer);
            glFinish();
        }));
        raw.push_back(Game::timed([&] {
            floor.draw();
            glFinish();
        }));
    }
    Busiest busiest;
    busiest.quads = quads.size();
    busiest.rendererMs = median(engine) * 1000.0;
    busiest.floorMs = median(raw) * 1000.0;
    return busiest;
}

/// The game's controls as the script player drives them, each step timed and looked at.
class MeasuredPlay final : public script::GameControls {
  public:
    MeasuredPlay(Game& game, bench::RecordedReads& reads, Tour& tour)
        : game_(game), reads_(reads), tour_(tour) {}

    script::SurfaceSize surfaceSize() const override { return game_.session.surfaceSize(); }
    void touchDown(script::ViewPoint at) override {
        input();
        game_.session.touchDown(at);
    }
    void touchMove(script::ViewPoint at) override {
        input();
        game_.session.touchMove(at);
    }
    void touchUp(script::ViewPoint at) override {
        input();
        share_ = isShareButton(at);
        game_.session.touchUp(at);
    }
    void backKey() override {
        input();
        game_.session.backKey();
    }
    void pause() override {
        input();
        game_.session.pause();
    }
    void resume() override {
        input();
        game_.session.resume();
    }
    void surfaceLost() override {
        input();
        game_.session.surfaceLost();
    }
    void hostCall(script::HostMethod method, const std::string& text) override {
        input();
        game_.session.hostCall(method, text);
    }
    void storeBool(const std::string& key, bool value) override {
        input();
        game_.session.storeBool(key, value);
    }
    /// The step: its input and the frame, until the GPU has drawn it.
    void frame() override {
        const Clock::time_point start = inputStart_.value_or(Clock::now());
        inputStart_.reset();
        game_.session.frame();
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        const double ms = milliseconds(Clock::now() - start);
        look(ms);
        reads_.setStep(tour_.steps.size());
    }
    /// The benchmark keeps no shots.
    std::string shot(const std::string&) override { return {}; }

  private:
    void input() {
        if (!inputStart_) {
            inputStart_ = Clock::now();
        }
    }

    bool isShareButton(script::ViewPoint at) const {
        const engine::Scene* scene = engine::Engine::current().director().runningScene();
        const script::ViewPoint share = Game::view(290, 870);
        return scene != nullptr && scene->name() == "HelloWorld" && at.x == share.x &&
               at.y == share.y;
    }

    void look(double ms) {
        engine::Director& director = engine::Engine::current().director();
        const engine::Scene* running = director.runningScene();
        const bool sliding = director.isInTransition();
        // A new scene: one started at once, or one that begins to slide in; a slide's end only
        // names the screen that its entry began.
        if ((running != running_ && !sliding_) || (sliding && !sliding_)) {
            tour_.entries.push_back({tour_.steps.size(), {}, 0.0, 0});
            unnamed_ = true;
        }
        if (unnamed_ && !sliding && running != nullptr) {
            tour_.entries.back().screen = running->name();
            for (std::size_t i = tour_.entries.back().firstStep; i < tour_.steps.size(); ++i) {
                tour_.steps[i].screen = running->name();
            }
            unnamed_ = false;
        }
        running_ = running;
        sliding_ = sliding;
        Step step;
        step.ms = ms;
        step.drawCalls = director.renderer().lastDrawCalls().size();
        step.screen = unnamed_ || running == nullptr ? std::string() : running->name();
        step.share = share_;
        share_ = false;
        tour_.steps.push_back(step);
        if (!sliding && running != nullptr) {
            lookForBusiest(step);
        }
        decodeClosedEntry();
    }

    /// Measures a frame busier than any before against its floor, where it stands.
    void lookForBusiest(const Step& step) {
        Busiest& busiest = tour_.busiest;
        if (step.drawCalls < busiest.drawCalls) {
            return;
        }
        std::vector<engine::Quad> quads;
        engine::QuadKeeper capture(quads);
        bench::drawRunningScene(capture);
        if (step.drawCalls == busiest.drawCalls && quads.size() <= busiest.quads) {
            return;
        }
        busiest = compareWithFloor(game_, quads);
        busiest.screen = step.screen;
        busiest.drawCalls = step.drawCalls;
        busiest.stepMs = step.ms;
    }

    /// Once an entry's frames have run: the serial decode of what it read, in this run.
    void decodeClosedEntry() {
        if (tour_.entries.empty()) {
            return;
        }
        Entry& entry = tour_.entries.back();
        const std::size_t end = entry.firstStep + kEntryFrames;
        if (tour_.steps.size() != end) {
            return;
        }
        const std::vector<std::vector<std::uint8_t>> pictures =
            reads_.picturesReadIn(entry.firstStep, end);
        std::vector<double> rounds;
        for (int round = 0; round < kDecodeRounds; ++round) {
            rounds.push_back(Game::timed([&] {
                for (const std::vector<std::uint8_t>& png : pictures) {
                    benchmark::DoNotOptimize(engine::decodePngMemory(png.data(), png.size()));
                }
            }));
        }
        entry.decodeFloorMs = median(rounds) * 1000.0;
        entry.pictures = pictures.size();
        reads_.forgetBefore(end);
    }

    Game& game_;
    bench::RecordedReads& reads_;
    Tour& tour_;
    std::optional<Clock::time_point> inputStart_;
    const engine::Scene* running_ = nullptr;
    bool sliding_ = false;
    bool unnamed_ = false;
    bool share_ = false;
};

std::string fragment(const std::string& path, std::string& failure) {
    std::string why;
    const std::optional<std::string> text = script::readTextFile(path, why);
    if (!text && failure.empty()) {
        failure = why;
    }
    return text.value_or(std::string()) + "\n";
}

/// One round: the demo's front (or the menu again), its workshop, the dress-up scene whole.
std::string roundScript(bool first, std::string& failure) {
    const std::string demo = TINSELFIT_DEMO_FRAGMENTS_DIR;
    const std::string own = TINSELFIT_LONG_PLAY_DIR;
    return fragment(first ? demo + "/10-front.script" : own + "/menu-again.script", failure) +
           fragment(demo + "/20-workshop-first.script", failure) +
           fragment(demo + "/30-workshop-second.script", failure) +
           fragment(own + "/dress-up-every-item.script", failure);
}

std::string playRound(bool first, MeasuredPlay& play) {
    std::string failure;
    const std::string text = roundScript(first, failure);
    if (!failure.empty()) {
        return failure;
    }
    const script::ParsedScript parsed = script::parseScript(text, "long-play.script");
    if (parsed.error) {
        return parsed.error->text();
    }
    return script::playScript(parsed.script, play);
}

std::shared_ptr<bench::RecordedReads> recordedReads() {
    static const std::shared_ptr<bench::RecordedReads> reads =
        std::make_shared<bench::RecordedReads>(engine::folderSource({TINSELFIT_RESOURCES_DIR}));
    return reads;
}

/// The tour, played once for every benchmark of this program.
const Tour& tour() {
    static const Tour played = [] {
        Tour tour;
        Game g(recordedReads());
        MeasuredPlay play(g, *recordedReads(), tour);
        tour.failure = playRound(true, play);
        tour.peakAfterFirstRoundMB = Game::residentKilobytes("VmHWM:") / kKilobytesPerMegabyte;
        if (tour.failure.empty()) {
            tour.failure = playRound(false, play);
        }
        tour.peakMB = Game::residentKilobytes("VmHWM:") / kKilobytesPerMegabyte;
        tour.bareContextMB = g.bareContextKilobytes / kKilobytesPerMegabyte;
        return tour;
    }();
    return played;
}

bool failed(benchmark::State& state) {
    if (!tour().failure.empty()) {
        state.SkipWithError(tour().failure.c_str());
        return true;
    }
    return false;
}

/// The step times of `screen` outside its entries: its settled frames.
double settledMs(const Tour& t, const std::string& screen) {
    std::vector<bool> entering(t.steps.size(), false);
    for (const Entry& entry : t.entries) {
        for (std::size_t i = entry.firstStep;
             i < std::min(t.steps.size(), entry.firstStep + kEntryFrames); ++i) {
            entering[i] = true;
        }
    }
    std::vector<double> settled;
    for (std::size_t i = 0; i < t.steps.size(); ++i) {
        if (!entering[i] && t.steps[i].screen == screen) {
            settled.push_back(t.steps[i].ms);
        }
    }
    return median(settled);
}

void BM_LongPlay(benchmark::State& state) {
    if (failed(state)) {
        return;
    }
    const Tour& t = tour();
    double total = 0.0;
    std::size_t most = 0;
    for (const Step& step : t.steps) {
        total += step.ms;
        most = std::max(most, step.drawCalls);
    }
    for (auto _ : state) {
        state.SetIterationTime(total / 1000.0);
    }
    state.counters["frames"] = static_cast<double>(t.steps.size());
    state.counters["entries"] = static_cast<double>(t.entries.size());
    state.counters["draw_calls_most"] = static_cast<double>(most);
    state.counters["bare_context_MB"] = t.bareContextMB;
    state.counters["game_share_MB"] = t.peakMB - t.bareContextMB;
    state.counters["growth_second_round_MB"] = t.peakMB - t.peakAfterFirstRoundMB;
}

/// One screen over the whole play: its draw calls, its settled frame and its worst entry.
void BM_LongPlayScreen(benchmark::State& state, const char* screen) {
    if (failed(state)) {
        return;
    }
    const Tour& t = tour();
    std::vector<double> drawCalls;
    for (const Step& step : t.steps) {
        if (step.screen == screen) {
            drawCalls.push_back(static_cast<double>(step.drawCalls));
        }
    }
    const double settled = settledMs(t, screen);
    double longestEntryFrame = 0.0;
    double worstExtraRatio = 0.0;
    double worstExtraMs = 0.0;
    double worstFloorMs = 0.0;
    double worstPictures = 0.0;
    int entries = 0;
    for (const Entry& entry : t.entries) {
        if (entry.screen != screen || entry.firstStep + kEntryFrames > t.steps.size()) {
            continue;
        }
        ++entries;
        double total = 0.0;
        for (std::size_t i = entry.firstStep; i < entry.firstStep + kEntryFrames; ++i) {
            longestEntryFrame = std::max(longestEntryFrame, t.steps[i].ms);
            total += t.steps[i].ms;
        }
        const double extra = total - kEntryFrames * settled;
        const double ratio = entry.decodeFloorMs > 0.0 ? extra / entry.decodeFloorMs : 0.0;
        if (entries == 1 || ratio > worstExtraRatio) {
            worstExtraRatio = ratio;
            worstExtraMs = extra;
            worstFloorMs = entry.decodeFloorMs;
            worstPictures = static_cast<double>(entry.pictures);
        }
    }
    for (auto _ : state) {
        state.SetIterationTime(settled / 1000.0);
    }
    state.counters["draw_calls_most"] =
        drawCalls.empty() ? 0.0 : *std::max_element(drawCalls.begin(), drawCalls.end());
    state.counters["draw_calls_median"] = median(drawCalls);
    state.counters["settled_ms"] = settled;
    state.counters["entries"] = entries;
    state.counters["entry_longest_ms"] = longestEntryFrame;
    state.counters["entry_longest_to_settled"] = settled > 0.0 ? longestEntryFrame / settled : 0.0;
    state.counters["entry_extra_ms"] = worstExtraMs;
    state.counters["entry_decode_floor_ms"] = worstFloorMs;
    state.counters["entry_pictures"] = worstPictures;
    state.counters["entry_extra_to_decode"] = worstExtraRatio;
}

void BM_LongPlayBusiestFrameAgainstRawFloor(benchmark::State& state) {
    if (failed(state)) {
        return;
    }
    const Busiest& busiest = tour().busiest;
    for (auto _ : state) {
        state.SetIterationTime(busiest.rendererMs / 1000.0);
    }
    state.SetLabel(busiest.screen);
    state.counters["draw_calls"] = static_cast<double>(busiest.drawCalls);
    state.counters["quads"] = static_cast<double>(busiest.quads);
    state.counters["played_ms"] = busiest.stepMs;
    state.counters["engine_median_ms"] = busiest.rendererMs;
    state.counters["floor_median_ms"] = busiest.floorMs;
    state.counters["ratio_to_floor"] = busiest.rendererMs / busiest.floorMs;
    state.counters["played_ratio_to_floor"] = busiest.stepMs / busiest.floorMs;
}

/// The share button's step and the ones after it until the host has been told (the picture
/// drawn and copied out a band a frame, handed to the writer, encoded and written while frames
/// go on, the host told), the longest of them against the main menu's settled frame.
void BM_LongPlaySharePicture(benchmark::State& state) {
    if (failed(state)) {
        return;
    }
    const Tour& t = tour();
    std::vector<double> longest;
    // Each share against the menu's frames just before its tap, as loaded as it.
    double worstToBefore = 0.0;
    for (std::size_t i = 0; i < t.steps.size(); ++i) {
        if (t.steps[i].share) {
            double most = 0.0;
            for (std::size_t j = i; j < std::min(t.steps.size(), i + kShareSteps); ++j) {
                most = std::max(most, t.steps[j].ms);
            }
            longest.push_back(most);
            std::vector<double> before;
            for (std::size_t j = i > kShareSteps ? i - kShareSteps : 0; j < i; ++j) {
                before.push_back(t.steps[j].ms);
            }
            const double menuBefore = median(before);
            worstToBefore = std::max(worstToBefore, menuBefore > 0.0 ? most / menuBefore : 0.0);
        }
    }
    const double share = longest.empty() ? 0.0 : *std::max_element(longest.begin(), longest.end());
    const double menu = settledMs(t, "HelloWorld");
    for (auto _ : state) {
        state.SetIterationTime(share / 1000.0);
    }
    state.counters["shares"] = static_cast<double>(longest.size());
    state.counters["share_frame_ms"] = share;
    state.counters["menu_settled_ms"] = menu;
    state.counters["ratio_to_menu_frame"] = menu > 0.0 ? share / menu : 0.0;
    state.counters["ratio_to_menu_frames_before"] = worstToBefore;
}

BENCHMARK(BM_LongPlay)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
#define LONG_PLAY_SCREEN(name)                        \
    BENCHMARK_CAPTURE(BM_LongPlayScreen, name, #name) \
        ->UseManualTime()                             \
        ->Unit(benchmark::kMillisecond)               \
        ->Iterations(1)
LONG_PLAY_SCREEN(SplashActivity);
LONG_PLAY_SCREEN(HelloWorld);
LONG_PLAY_SCREEN(Tailorview);
LONG_PLAY_SCREEN(Sprayview);
LONG_PLAY_SCREEN(Ironview);
LONG_PLAY_SCREEN(Chockdesignview);
LONG_PLAY_SCREEN(Cutclothview);
LONG_PLAY_SCREEN(textureview);
LONG_PLAY_SCREEN(Dreesupview);
BENCHMARK(BM_LongPlayBusiestFrameAgainstRawFloor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_LongPlaySharePicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
