/*
 * Finds nodes in the running scene by the picture they show, and brings the game to a fresh main
 * menu for tests to start from. A lookup walks the node tree and compares picture names from the
 * current engine's table. The pointers lead into the running scene, so look them up again after a
 * scene change.
 */
#include "front/front_support.h"

#include <cmath>
#include <memory>

#include "app/entry_points.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "scenes/scene_table.h"
#include "shell/game_log.h"

namespace tinselfit::testing {
namespace {

// Depth first, each node before its children: the first match wins, so a matching parent is
// returned rather than a matching child.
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

}  // namespace

FrontScreenTest::FrontScreenTest() {
    resourceFolder = TINSELFIT_RESOURCES_DIR;
}

void FrontScreenTest::back() {
    backKeyPressed();
}

void FrontScreenTest::openMainMenu() {
    show(makeScene("HelloWorld"));
}

engine::Sprite* FrontScreenTest::sprite(std::string_view picture) const {
    return findInTree<engine::Sprite>(runningScene(), [picture](const engine::Sprite& candidate) {
        return engine::Engine::current().pictures().name(candidate.picture()) == picture;
    });
}

engine::MenuItemImage* FrontScreenTest::button(std::string_view picture) const {
    return findInTree<engine::MenuItemImage>(
        runningScene(), [picture](const engine::MenuItemImage& candidate) {
            return engine::Engine::current().pictures().name(candidate.normalImage()) == picture;
        });
}

engine::ParticleSystem* FrontScreenTest::particles() const {
    return findInTree<engine::ParticleSystem>(runningScene(),
                                              [](const engine::ParticleSystem&) { return true; });
}

engine::Vec2 FrontScreenTest::drawnAt(const engine::Node& node) {
    // A node's position is in its parent's space; without a parent it is used as it stands.
    const engine::Node* parent = node.parent();
    return parent != nullptr ? parent->convertToWorldSpace(node.position()) : node.position();
}

std::vector<std::string> FrontScreenTest::gameLines() const {
    const std::string prefix = std::string("I/") + kGameLogTag + ": ";
    std::vector<std::string> lines;
    for (const std::string& line : logLines(prefix)) {
        // substr throws if a line is shorter than the prefix, so logLines must return only lines
        // that have it.
        lines.push_back(line.substr(prefix.size()));
    }
    return lines;
}

void FrontScreenTest::clearRecords() {
    takeHostCalls();
    takeAudioCommands();
    takeLog();
}

void MainMenuTest::SetUp() {
    FrontScreenTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so without this
    // check the menu would be opened regardless.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    frames(1);
    openMainMenu();
    ASSERT_EQ(sceneName(), "HelloWorld");
    clearRecords();
}

void MainMenuTest::openPanel() {
    tap(kPanelStack);
    // Just past the one second after which the opened buttons are enabled.
    seconds(1.1f);
}

engine::MenuItemImage* MainMenuTest::soundButton() const {
    engine::MenuItemImage* on = button("sound-on button.png");
    return on != nullptr ? on : button("sound-off-button.png");
}

engine::Sprite* MainMenuTest::light() const {
    engine::Sprite* red = sprite("red-button.png");
    return red != nullptr ? red : sprite("green-button.png");
}

}  // namespace tinselfit::testing
