#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/headless_run.h"
#include "engine/log.h"
#include "engine/slow_workers.h"
#include "script/demo.h"
#include "script/parser.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// A small surface: the demo plays the same frames, and software GL draws them soon.
constexpr script::SurfaceSize kSurface{96, 128};
/// A writer far behind the frames: the demo's next tap after the share comes 12 frames after
/// the picture's write began, a few milliseconds here.
constexpr std::chrono::milliseconds kSlowWrite{400};
/// Decoders behind too, so that each scene's pictures arrive late.
constexpr std::chrono::milliseconds kSlowDecode{15};

std::string fileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct PlayedGame {
    std::string failure;
    std::vector<std::string> log;
    std::vector<std::string> shotNames;
    /// Each shot's and each of the game's own pictures' bytes, by name.
    std::vector<std::pair<std::string, std::string>> files;
};

class SameGame : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tinselfit-same-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        engine::slowBackgroundWorkers({}, {});
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    /// Plays the demo from a fresh writable folder, always at the same path, so that lines
    /// naming it read alike.
    PlayedGame play(const std::string& shotsFolder) {
        const script::ParsedScript parsed =
            script::parseScript(script::demoScriptText(), script::kDemoScriptName);
        EXPECT_FALSE(parsed.error);
        const fs::path data = root_ / "data";
        fs::remove_all(data);
        fs::create_directories(data);
        RunFolders folders{
            TINSELFIT_RESOURCES_DIR, data.string(), (root_ / shotsFolder).string(), {}};
        PlayedGame game;
        engine::CapturingLogSink log;
        {
            engine::ScopedLogSink capture(log);
            const HeadlessRun run = playHeadless(parsed.script, kSurface, folders);
            game.failure = run.outcome.why;
            game.shotNames = run.shotNames;
        }
        game.log = log.lines();
        for (const std::string& shot : game.shotNames) {
            game.files.emplace_back(shot, fileBytes(fs::path(folders.shots) / (shot + ".png")));
        }
        for (const char* picture : {"Image_Save.png", "cloth_pass_dressup.png"}) {
            game.files.emplace_back(picture, fileBytes(data / picture));
        }
        return game;
    }

  private:
    fs::path root_;
};

std::vector<std::string> hostCalls(const std::vector<std::string>& log) {
    std::vector<std::string> calls;
    std::copy_if(log.begin(), log.end(), std::back_inserter(calls),
                 [](const std::string& line) { return line.starts_with("I/Host: "); });
    return calls;
}

/// Where two logs first part, for a failure that says more than "not equal".
std::string firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    const auto at = left - a.begin();
    return "line " + std::to_string(at + 1) + ": \"" + (left == a.end() ? "(end)" : *left) +
           "\" against \"" + (right == b.end() ? "(end)" : *right) + "\"";
}

// A machine whose picture writer and decoders lag far behind the frames plays the same game
// as an idle one: the share, every scene's pictures and the finished cloth included.
TEST_F(SameGame, TheDemoPlaysTheSameWhenTheWorkersAreSlow) {
    const PlayedGame idle = play("idle-shots");
    ASSERT_EQ(idle.failure, "");
    engine::slowBackgroundWorkers(kSlowWrite, kSlowDecode);
    const PlayedGame loaded = play("loaded-shots");
    ASSERT_EQ(loaded.failure, "");

    EXPECT_TRUE(idle.log == loaded.log) << firstDifference(idle.log, loaded.log);
    const std::vector<std::string> calls = hostCalls(idle.log);
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "I/Host: AndroidJNI.SaveImageAndroidJNI(Image_Save.png)"),
              calls.end());
    EXPECT_EQ(calls, hostCalls(loaded.log));
    EXPECT_EQ(idle.shotNames, loaded.shotNames);
    ASSERT_EQ(idle.files.size(), loaded.files.size());
    for (std::size_t i = 0; i < idle.files.size(); ++i) {
        EXPECT_FALSE(idle.files[i].second.empty()) << idle.files[i].first;
        EXPECT_TRUE(idle.files[i].second == loaded.files[i].second) << idle.files[i].first;
    }
}

}  // namespace
}  // namespace desktop
