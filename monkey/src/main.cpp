// tinselfit_monkey: plays the game headless with seeded random events and reports what it
// reached. See README.md ("Reliability").
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop_platform.h"
#include "app/entry_points.h"
#include "app/game_lifetime.h"
#include "desktop/memory_policy.h"
#include "engine/egl_headless_context.h"
#include "engine/log.h"
#include "engine/message_box.h"
#include "engine/recording_audio.h"
#include "monkey.h"
#include "monkey_log.h"
#include "monkey_options.h"
#include "quiet_host.h"
#include "resident_memory.h"
#include "scenes/scene_table.h"
#include "session/session.h"

namespace {

// Under the sanitizers resident memory also holds their quarantine of freed blocks and their
// shadow memory, which swing by more than the limit from window to window, and the C library's
// heap is theirs: the memory figures are printed but not judged.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kMemoryJudged = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kMemoryJudged = false;
#else
constexpr bool kMemoryJudged = true;
#endif
#else
constexpr bool kMemoryJudged = true;
#endif

/// The least resident memory and heap in use seen in a window of events, in MiB; 0: none yet.
struct Floors {
    double resident = 0.0;
    double heap = 0.0;

    void see(double residentNow, double heapNow) {
        resident = resident == 0.0 ? residentNow : std::min(resident, residentNow);
        heap = heap == 0.0 ? heapNow : std::min(heap, heapNow);
    }
};

/// A new empty writable folder for the run's store and pictures, gone with the run.
struct RunFolder {
    RunFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tinselfit-monkey-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

/// What a run leaves to be reported.
struct Played {
    long events = 0;
    long frames = 0;
    long advances = 0;
    long hostCalls = 0;
    /// The floors of the first window after settling (none when the run was shorter) and of the
    /// last window.
    std::optional<Floors> settled;
    Floors last;
    double endMegabytes = 0.0;
};

/// The options, the resource pack resolved; none, with the exit status, when they cannot be used.
std::optional<monkey::Options> setUp(int argc, char** argv, int& status) {
    monkey::ParsedOptions parsed =
        monkey::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tinselfit_monkey: %s\n%s", parsed.error.c_str(), monkey::kUsage);
        status = 2;
        return std::nullopt;
    }
    std::error_code error;
    if (parsed.options.resources.empty()) {
        const std::filesystem::path executable =
            std::filesystem::read_symlink("/proc/self/exe", error);
        parsed.options.resources = (executable.parent_path().parent_path() / "resources").string();
    }
    if (!std::filesystem::is_directory(parsed.options.resources, error)) {
        std::fprintf(stderr, "tinselfit_monkey: no resource pack at %s\n",
                     parsed.options.resources.c_str());
        status = 1;
        return std::nullopt;
    }
    return parsed.options;
}

/// Plays the events, printing a line after each window of them. Resident memory rises and
/// falls with what each screen holds (and, under the sanitizers, with freed memory held back in
/// quarantine), so what is compared is the floor: the least resident memory of each window of
/// events. A leak or a backlog raises every floor. The heap's floor beside it tells a growing
/// heap from memory the C library keeps after a free.
void playEvents(monkey::Monkey& player, const monkey::Options& options,
                const monkey::MonkeyLog& log, Played& played) {
    Floors window;
    long windowEnd = options.reportEvery;
    while (player.events() < options.events) {
        player.step();
        const double resident = monkey::residentMegabytes();
        window.see(resident, monkey::heapInUseMegabytes());
        if (player.events() >= windowEnd || player.events() >= options.events) {
            if (!played.settled && windowEnd > options.settledAfter) {
                played.settled = window;
            }
            played.last = window;
            std::fprintf(stderr,
                         "monkey: %ld events, %ld frames, in %s; resident memory %.1f MB, at "
                         "least %.1f MB since the last line (heap in use at least %.1f MB)\n",
                         player.events(), player.frames(), log.lastScene().c_str(), resident,
                         window.resident, window.heap);
            window = Floors();
            windowEnd += options.reportEvery;
        }
    }
}

/// Starts the game headless in a new writable folder and plays the run; none, said on stderr,
/// when there is no context or folder. The game has ended when it returns.
std::optional<Played> play(const monkey::Options& options, monkey::MonkeyLog& log) {
    const RunFolder data;
    const std::unique_ptr<engine::EglHeadlessContext> context =
        engine::EglHeadlessContext::create(options.width, options.height);
    if (!context || data.path.empty()) {
        std::fputs(
            "tinselfit_monkey: no OpenGL ES 2.0 context without a display, or no "
            "temporary folder\n",
            stderr);
        return std::nullopt;
    }
    // A long run keeps none of the commands; each sound is checked as a player would load it.
    engine::RecordingAudioBackend audio({}, engine::RecordingAudioBackend::Keeping::Nothing,
                                        engine::RecordingAudioBackend::Checking::SoundFiles);
    monkey::QuietHost host;
    engine::LogMessageBox messageBox;
    session::Session game(*context, [&context] { context->lose(); });
    // The same seed plays the same game, on any machine.
    game.start(tinselfit::desktopPlatform({game.renderer(), audio, host, messageBox},
                                          {{options.resources}, {}, data.path}, true));

    const std::string storePath = data.path + "/store.sqlite";
    log.expect({engine::LogLevel::Error, "engine", "store " + storePath, "database is locked",
                "store writes refused while the monkey's host holds the store locked"});
    log.expect({engine::LogLevel::Warn, "tinselfit", "ScaleMyView: ", "",
                "ScaleMyView refusing the monkey's random texts"});
    monkey::Monkey player(options.seed, game, storePath, log);
    Played played;
    playEvents(player, options, log, played);
    player.finish();
    played.endMegabytes = monkey::residentMegabytes();
    played.events = player.events();
    played.frames = player.frames();
    played.advances = player.advances();
    played.hostCalls = host.calls();
    return played;
}

/// Prints what the run reached and whether it passed: every scene reached and, where it is
/// judged, resident memory grown by less than the limit.
bool report(const monkey::Options& options, const monkey::MonkeyLog& log, const Played& played) {
    const std::size_t sceneCount = tinselfit::sceneClasses().size();
    std::printf("monkey: seed %u, %ld events, %ld frames, %ld advances when play stalled\n",
                options.seed, played.events, played.frames, played.advances);
    std::size_t reached = 0;
    std::string perScene;
    const std::map<std::string, long> sceneStarts = log.sceneStarts();
    for (const tinselfit::SceneClass& scene : tinselfit::sceneClasses()) {
        const auto found = sceneStarts.find(std::string(scene.name));
        const long starts = found == sceneStarts.end() ? 0 : found->second;
        reached += starts > 0 ? 1 : 0;
        // Appended piece by piece: `" " + std::string(...)` inlined at -O3 draws a false
        // -Wrestrict from libstdc++'s insert at offset 0.
        perScene.append(" ").append(scene.name).append(" ").append(std::to_string(starts));
    }
    std::printf("scenes reached: %zu of %zu (starts:%s)\n", reached, sceneCount, perScene.c_str());
    std::printf("%shost calls: %ld\n", log.report().c_str(), played.hostCalls);
    bool healthy = reached == sceneCount;
    if (played.settled) {
        const Floors& settled = *played.settled;
        const double growth = played.last.resident - settled.resident;
        std::printf(
            "resident memory: at least %.1f MB in the %ld events after %ld, at least "
            "%.1f MB in the last %ld: growth %.1f MB (limit %.0f%s); %.1f MB at the end\n",
            settled.resident, options.reportEvery, options.settledAfter, played.last.resident,
            options.reportEvery, growth, options.mostGrowthMegabytes,
            kMemoryJudged ? "" : ", not judged under the sanitizers", played.endMegabytes);
        if (kMemoryJudged) {
            std::printf("heap in use: at least %.1f MB, then at least %.1f MB: growth %.1f MB\n",
                        settled.heap, played.last.heap, played.last.heap - settled.heap);
        }
        healthy = healthy && (!kMemoryJudged || growth < options.mostGrowthMegabytes);
    }
    std::printf("%s\n", healthy ? "monkey: passed" : "monkey: FAILED");
    return healthy;
}

}  // namespace

int main(int argc, char** argv) {
    // As the desktop program does, so that the resident memory measured is the game's as it
    // runs there: otherwise the C library keeps freed pictures in its pools, a little more
    // with every scene change, though the heap in use stays the same.
    desktop::returnFreedPicturesToTheSystem();
    int status = 0;
    const std::optional<monkey::Options> options = setUp(argc, argv, status);
    if (!options) {
        return status;
    }
    monkey::MonkeyLog log(options->logFile);
    if (!options->logFile.empty() && !log.fileOpen()) {
        std::fprintf(stderr, "tinselfit_monkey: cannot write %s\n", options->logFile.c_str());
        return 1;
    }
    engine::ScopedLogSink logScope(log);
    const std::optional<Played> played = play(*options, log);
    if (!played) {
        return 1;
    }
    return report(*options, log, *played) ? 0 : 1;
}
