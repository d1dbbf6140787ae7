/*
 * Opens the game straight at a chosen screen and turns what it drew, played and logged into values
 * a test can compare. The game is launched and runs a frame before the wanted scene replaces the
 * first one, and the effects and host calls up to then are thrown away. Drawing questions are
 * answered from the quads of the last frame, so a change shows up in them only after another
 * frame. Sprite questions look at the running scene itself. The functions that take records also
 * use them up, so a second call returns only what came later.
 */
#include "screen_support.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/renderer.h"
#include "scenes/scene_table.h"
#include "shell/globals.h"

namespace tinselfit::testing {
namespace {

constexpr std::string_view kEffectPrefix = "playEffect(";
constexpr std::string_view kGamePrefix = "I/tinselfit: ";
constexpr std::string_view kTouchLinePrefix = "--->";

// Reduces a quad to the upright box around its corners. For a rotated picture the size is
// therefore that of the box, larger than the picture itself.
DrawnPicture describe(const engine::Quad& quad) {
    const engine::Rect bounds = engine::boundingRect(quad.corners);
    return {engine::Engine::current().pictures().name(quad.picture),
            bounds.center(),
            bounds.size,
            {quad.color.r, quad.color.g, quad.color.b},
            quad.color.a};
}

}  // namespace

ScreenFixture::ScreenFixture() {
    // Set while the fixture is constructed, because launching reads the resources from this
    // folder.
    resourceFolder = TINSELFIT_RESOURCES_DIR;
}

void ScreenFixture::open(std::string_view className, int cloth) {
    launch();
    frames(1);
    openScene(className, cloth);
}

std::string ScreenFixture::runningSceneName() const {
    return runningScene().name();
}

std::vector<DrawnPicture> ScreenFixture::drawn(
    std::initializer_list<std::string_view> pictures) const {
    std::vector<DrawnPicture> found;
    for (const engine::Quad& quad : renderer.lastQuads()) {
        if (std::find(pictures.begin(), pictures.end(),
                      engine::Engine::current().pictures().name(quad.picture)) != pictures.end()) {
            found.push_back(describe(quad));
        }
    }
    return found;
}

std::vector<DrawnPicture> ScreenFixture::drawnOnScreen(std::string_view picture) const {
    std::vector<DrawnPicture> found = drawn({picture});
    // Goes by the centre: a picture partly in view is dropped when its centre lies outside, and
    // one centred exactly on an edge stays.
    std::erase_if(found, [](const DrawnPicture& p) { return !p.onScreen(); });
    std::sort(found.begin(), found.end(),
              [](const DrawnPicture& a, const DrawnPicture& b) { return a.centre.x < b.centre.x; });
    return found;
}

DrawnPicture ScreenFixture::drawnOnce(std::string_view picture) const {
    const std::vector<DrawnPicture> found = drawn({picture});
    // Records a failure without leaving the function, since a function that returns a value cannot
    // use the fatal form. The test goes on with the first match or an empty picture.
    EXPECT_EQ(found.size(), 1u) << picture << " drawn " << found.size() << " times";
    return found.empty() ? DrawnPicture{} : found.front();
}

bool ScreenFixture::isDrawn(std::string_view picture) const {
    return !drawn({picture}).empty();
}

std::size_t ScreenFixture::drawnExcept(std::initializer_list<std::string_view> pictures) const {
    // The quads found are part of the same frame's list, so the difference cannot fall below zero.
    return renderer.lastQuads().size() - drawn(pictures).size();
}

std::vector<std::string> ScreenFixture::takeEffects() {
    std::vector<std::string> effects;
    // Takes the audio commands of every kind, so music and volume commands are used up here as
    // well and are not returned.
    for (const std::string& command : takeAudioCommands()) {
        if (command.starts_with(kEffectPrefix)) {
            // Cuts off the prefix and the closing bracket: playEffect(button.mp3) has 22
            // characters, less 11 and 1 leaves the 10 of button.mp3.
            effects.push_back(
                command.substr(kEffectPrefix.size(), command.size() - kEffectPrefix.size() - 1));
        }
    }
    return effects;
}

void ScreenFixture::startWith(engine::Renderer& drawing,
                              const std::vector<std::string>& resourceFolders) {
    launch(drawing, resourceFolders);
    frames(1);
}

void ScreenFixture::openScene(std::string_view className, int cloth) {
    // Set before the scene is made, so that the scene is built with the chosen cloth.
    clothtag = cloth;
    show(makeScene(className));
    // Called only to empty the records; the results are dropped on purpose.
    takeEffects();
    takeHostCalls();
}

void ScreenFixture::openWithPictures(
    std::string_view className, int cloth,
    const std::vector<std::pair<std::string, engine::Image>>& pictures) {
    const std::filesystem::path own = writableFolder.parent_path() / "pictures";
    std::filesystem::create_directories(own);
    for (const auto& [name, image] : pictures) {
        // A failed write leaves this function before the game starts but does not stop the calling
        // test, which has to check for the failure itself if it must not go on.
        ASSERT_TRUE(engine::writePngFileAtomic(image, (own / name).string())) << name;
    }
    // The folders are searched in order, so a picture made here hides one of the same name in the
    // resource pack.
    startWith(renderer, {own.string(), resourceFolder.string()});
    openScene(className, cloth);
}

void ScreenFixture::tapAt(engine::Vec2 point) {
    // The frame afterwards lets the drawing checks see the result of the tap.
    tap(point.x, point.y);
    frames(1);
}

void ScreenFixture::stroke(engine::Vec2 from, const std::vector<engine::Vec2>& moves) {
    touchBegan(from.x, from.y);
    for (const engine::Vec2& point : moves) {
        touchMoved(point.x, point.y);
    }
    // The finger lifts where it last was, so the end of the touch adds no movement of its own.
    const engine::Vec2 last = moves.empty() ? from : moves.back();
    touchEnded(last.x, last.y);
}

std::vector<std::string> ScreenFixture::takeGameLines() {
    std::vector<std::string> lines;
    // Takes the whole log, so lines with other tags and the touch lines are used up too, though
    // they are left out of the result.
    for (const std::string& line : takeLog()) {
        if (!line.starts_with(kGamePrefix)) {
            continue;
        }
        std::string message = line.substr(kGamePrefix.size());
        if (!message.starts_with(kTouchLinePrefix)) {
            lines.push_back(std::move(message));
        }
    }
    return lines;
}

std::vector<engine::Sprite*> ScreenFixture::spritesShowing(std::string_view picture) const {
    std::vector<engine::Sprite*> found;
    // Looks at exactly two levels, the scene's children and their children. A sprite attached to
    // another sprite is not found.
    for (const auto& layer : runningScene().children()) {
        for (const auto& child : layer->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            if (sprite != nullptr &&
                engine::Engine::current().pictures().name(sprite->picture()) == picture) {
                found.push_back(sprite);
            }
        }
    }
    return found;
}

engine::Sprite& ScreenFixture::spriteShowing(std::string_view picture) const {
    const std::vector<engine::Sprite*> found = spritesShowing(picture);
    EXPECT_EQ(found.size(), 1u) << picture << " is shown by " << found.size() << " sprites";
    // Gives the reference something to refer to when nothing is found. It is made once and shared
    // by later calls, so changes to it would carry over.
    static engine::Sprite none{engine::HeldPicture()};
    return found.empty() ? none : *found.front();
}

std::filesystem::path ScreenFixture::finishedClothPath() const {
    return writableFolder / "cloth_pass_dressup.png";
}

std::optional<engine::Image> ScreenFixture::readFinishedCloth() const {
    return engine::decodePngFile(finishedClothPath().string());
}

}  // namespace tinselfit::testing
