/*
 * Drives a whole game from a test through the entry points a host would call. Launching hands the
 * fixture's recorders and folders to the platform and starts the game; frames and touches then go
 * in as free function calls, and the effects are read back from the recorders. The take functions
 * empty what they return, so a test can drop what launch recorded before the step it checks.
 */
#include "game_fixture.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "app/desktop_platform.h"
#include "app/game_lifetime.h"
#include "engine/director.h"

namespace tinselfit::testing {
namespace {

std::filesystem::path makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tinselfit-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so pattern holds the created path when
    // it is returned.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary folder";
    }
    return pattern;
}

TouchPoint viewPoint(float designX, float designY, int id) {
    // 1024 is the default launch height, whatever size was launched: design (100, 1000) becomes
    // view (100, 24).
    return {id, designX, 1024.0f - designY};
}

}  // namespace

GameFixture::GameFixture() : root_(makeTemporaryFolder()) {
    resourceFolder = root_ / "resources";
    writableFolder = root_ / "writable";
    std::filesystem::create_directories(resourceFolder);
    for (const char* sound : {"button.mp3", "other button.mp3"}) {
        std::ofstream(resourceFolder / sound).put('\0');
    }
}

GameFixture::~GameFixture() {
    // The game ends first, while the recorders it was given still exist and before the folder
    // holding its store is removed.
    endGame();
    std::error_code ignored;
    // With an error code a failed removal is ignored; an exception leaving a destructor would end
    // the process.
    std::filesystem::remove_all(root_, ignored);
}

void GameFixture::launch(int width, int height) {
    launch(renderer, {resourceFolder.string()}, width, height);
}

void GameFixture::launch(engine::Renderer& drawing, const std::vector<std::string>& resourceFolders,
                         int width, int height) {
    // reproducible is read here, so a test sets it before launching.
    configurePlatform(desktopPlatform({drawing, audio, host, messageBox},
                                      {resourceFolders, {}, writableFolder.string()},
                                      reproducible));
    nativeInit(width, height);
}

void GameFixture::frames(int count) {
    for (int i = 0; i < count; ++i) {
        renderFrame(kFrameSeconds);
    }
}

void GameFixture::seconds(float duration) {
    // Rounding keeps float error from losing a frame: 1.1 s is 66 frames.
    frames(static_cast<int>(std::lround(duration / kFrameSeconds)));
}

void GameFixture::touchBegan(float designX, float designY, int id) {
    touchesBegan({viewPoint(designX, designY, id)});
}

void GameFixture::touchMoved(float designX, float designY, int id) {
    touchesMoved({viewPoint(designX, designY, id)});
}

void GameFixture::touchEnded(float designX, float designY, int id) {
    touchesEnded({viewPoint(designX, designY, id)});
}

void GameFixture::tap(float designX, float designY) {
    touchBegan(designX, designY);
    touchEnded(designX, designY);
}

void GameFixture::show(std::unique_ptr<engine::Scene> scene) {
    game().director().replaceScene(std::move(scene));
    frames(1);
}

engine::Engine& GameFixture::game() const {
    return engine::Engine::current();
}

engine::Scene& GameFixture::runningScene() const {
    engine::Scene* scene = game().director().runningScene();
    EXPECT_NE(scene, nullptr);
    return *scene;
}

std::vector<std::string> GameFixture::takeHostCalls() {
    std::vector<std::string> calls = host.calls();
    host.clearCalls();
    return calls;
}

std::vector<std::string> GameFixture::takeAudioCommands() {
    std::vector<std::string> commands = audio.commands();
    audio.clear();
    return commands;
}

// Leaves the log as it is, so a second call finds the same lines again.
std::vector<std::string> GameFixture::logLines(const std::string& levelAndTag) const {
    std::vector<std::string> matching;
    for (const std::string& line : log.lines()) {
        if (line.starts_with(levelAndTag)) {
            matching.push_back(line);
        }
    }
    return matching;
}

std::vector<std::string> GameFixture::takeLog() {
    std::vector<std::string> lines = log.lines();
    log.clear();
    return lines;
}

::testing::AssertionResult samePoint(engine::Vec2 actual, engine::Vec2 expected) {
    // One tolerance serves both axes: 0.1 up to a coordinate of 100000, then growing with it, such
    // as 1 at 1000000.
    const float tolerance =
        std::max(0.1f, 1e-6f * std::max(std::abs(expected.x), std::abs(expected.y)));
    if (std::abs(actual.x - expected.x) <= tolerance &&
        std::abs(actual.y - expected.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                         << expected.x << ", " << expected.y << ")";
}

}  // namespace tinselfit::testing
