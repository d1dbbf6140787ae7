/*
 * Starts the game through its entry points for each test, feeds it frames, touches and keys, and
 * finds the results in the scene tree or in the recorders. The constructor hands over pointers to
 * the fixture's own recorders before it initialises the game, and the destructor ends the game
 * while they still exist. The menu fixture builds on this by opening the main menu and then
 * clearing the records, so a test starts with empty ones.
 */
#include "front_support.h"

#include <cmath>
#include <memory>

#include "app/entry_points.h"
#include "app/game_lifetime.h"
#include "app/game_log.h"
#include "common/scene_registry.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "front/hello_world.h"

namespace tinselfit::testing {
namespace {

// The surface has the size of the design area, so a design point becomes a pixel without scaling
// and only y has to be turned over.
constexpr int kSurfaceWidth = 768;
constexpr int kSurfaceHeight = 1024;

std::filesystem::path freshFolderForThisTest() {
    // The test framework gives null when no test is running, so the fixture can be constructed
    // only as part of a test.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("tinselfit-front-") + info->test_suite_name() + "-" +
                       info->name();
    for (char& c : name) {
        // Parameterised suites and tests have a slash in their names, which would make nested
        // folders: A/B becomes A_B.
        if (c == '/') {
            c = '_';
        }
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    // Removes what an interrupted run may have left, so the test does not read old files.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

/// A design point as the host reports it: surface pixels, origin top-left.
TouchPoint viewPoint(engine::Vec2 design) {
    // For example, design point (128, 425) is reported as (128, 599), since 1024 - 425 = 599.
    return {0, design.x, static_cast<float>(kSurfaceHeight) - design.y};
}

// Searches depth first, testing a node before its children and taking the children in their stored
// order. The first match ends the search, and null means that the whole subtree has none.
template <class Wanted, class Matches>
Wanted* findInTree(engine::Node& node, const Matches& matches) {
    if (auto* wanted = dynamic_cast<Wanted*>(&node); wanted != nullptr && matches(*wanted)) {
        return wanted;
    }
    for (const auto& child : node.children()) {
        if (Wanted* found = findInTree<Wanted>(*child, matches)) {
            return found;
        }
    }
    return nullptr;
}

std::unique_ptr<engine::Scene> emptyTailorview() {
    return std::make_unique<engine::Scene>("Tailorview");
}

}  // namespace

// The log scope is the last member, so it is set up after the log it writes to and taken down
// before it. It is in place before the game starts, so lines from the launch are captured too.
FrontScreenTest::FrontScreenTest(engine::Renderer* renderer)
    : writable(freshFolderForThisTest()), logScope_(log) {
    PlatformSetup setup;
    setup.renderer = renderer != nullptr ? renderer : &recordingRenderer;
    setup.audio = &audio;
    setup.host = &host;
    setup.messageBox = &messageBox;
    setup.resourceFolders = {TINSELFIT_RESOURCES_DIR};
    setup.writableFolder = writable.string();
    // Has to come before the initialisation, which starts the game on the renderer, audio, host
    // and folders given here.
    configurePlatform(setup);
    nativeInit(kSurfaceWidth, kSurfaceHeight);
}

FrontScreenTest::~FrontScreenTest() {
    // Comes first because the game holds pointers to the fixture's members and may use the
    // writable folder until it has ended.
    endGame();
    std::error_code ignored;
    // The form with an error code does not throw when a file cannot be removed; an exception
    // leaving a destructor would end the test program.
    std::filesystem::remove_all(writable, ignored);
}

void FrontScreenTest::frames(int count) {
    for (int i = 0; i < count; ++i) {
        renderFrame(kFrame);
    }
}

void FrontScreenTest::seconds(float duration) {
    // Rounds to the nearest frame, so 0.5 s is 30 frames and 1.1 s is 66. Cutting the fraction off
    // could lose a frame when the division lands just below a whole number.
    frames(static_cast<int>(std::lround(duration / kFrame)));
}

void FrontScreenTest::down(engine::Vec2 point) { touchesBegan({viewPoint(point)}); }

void FrontScreenTest::move(engine::Vec2 point) { touchesMoved({viewPoint(point)}); }

void FrontScreenTest::up(engine::Vec2 point) { touchesEnded({viewPoint(point)}); }

void FrontScreenTest::tap(engine::Vec2 point) {
    down(point);
    up(point);
}

void FrontScreenTest::back() { backKeyPressed(); }

void FrontScreenTest::openMainMenu() {
    director().replaceScene(HelloWorld::scene());
    frames(1);
}

void FrontScreenTest::standInForClothSelection() {
    // Leaves an existing registration alone, whether it is the real screen's or one made by an
    // earlier call.
    if (!isSceneRegistered("Tailorview")) {
        registerScene("Tailorview", &emptyTailorview);
    }
}

engine::Director& FrontScreenTest::director() const {
    return engine::Engine::current().director();
}

std::string FrontScreenTest::runningScene() const {
    const engine::Scene* scene = director().runningScene();
    return scene != nullptr ? scene->name() : std::string();
}

engine::Sprite* FrontScreenTest::sprite(std::string_view picture) const {
    engine::Scene* scene = director().runningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    return findInTree<engine::Sprite>(*scene, [picture](const engine::Sprite& candidate) {
        // Sprites without a texture are passed over, so the name is read only where there is one.
        return candidate.texture() != nullptr && candidate.texture()->name() == picture;
    });
}

engine::MenuItemImage* FrontScreenTest::button(std::string_view picture) const {
    engine::Scene* scene = director().runningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    return findInTree<engine::MenuItemImage>(
        *scene, [picture](const engine::MenuItemImage& candidate) {
            // Goes by the picture of the normal state, so a button is still found by the same name
            // while it is pressed.
            return candidate.normalImage() != nullptr &&
                   candidate.normalImage()->name() == picture;
        });
}

engine::ParticleSystem* FrontScreenTest::particles() const {
    engine::Scene* scene = director().runningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    return findInTree<engine::ParticleSystem>(*scene, [](const engine::ParticleSystem&) {
        return true;
    });
}

engine::Vec2 FrontScreenTest::drawnAt(const engine::Node& node) {
    const engine::Node* parent = node.parent();
    // A node's position is given in its parent's coordinates, so it is the parent that converts
    // it. A root has no parent and its position is used as it is.
    return parent != nullptr ? parent->convertToWorldSpace(node.position()) : node.position();
}

std::vector<std::string> FrontScreenTest::gameLines() const {
    const std::string prefix = std::string("I/") + kGameLogTag + ": ";
    std::vector<std::string> lines;
    for (const std::string& line : log.lines()) {
        if (line.starts_with(prefix)) {
            lines.push_back(line.substr(prefix.size()));
        }
    }
    return lines;
}

void FrontScreenTest::clearRecords() {
    host.clearCalls();
    audio.clear();
    log.clear();
}

void MainMenuTest::SetUp() {
    openMainMenu();
    // A fatal failure during set-up makes the framework skip the test body, so no test runs
    // against the wrong screen.
    ASSERT_EQ(runningScene(), "HelloWorld");
    // Comes last because opening the menu itself adds host calls, audio commands and log lines.
    clearRecords();
}

void MainMenuTest::openPanel() {
    tap(kPanelStack);
    seconds(1.1f);
}

engine::MenuItemImage* MainMenuTest::soundButton() const {
    // The button's picture changes with the sound setting, so both names are tried; the result is
    // null when neither is shown.
    engine::MenuItemImage* on = button("sound-on button.png");
    return on != nullptr ? on : button("sound-off-button.png");
}

engine::Sprite* MainMenuTest::light() const {
    engine::Sprite* red = sprite("red-button.png");
    return red != nullptr ? red : sprite("green-button.png");
}

}  // namespace tinselfit::testing
