/*
 * Opens a chosen scene for the workshop tests and turns the renderer's quads and the audio log
 * into values they can compare. The picture lookups all rest on one filter over the last frame, so
 * a change shows only after another frame is drawn. Reading effects empties the audio log, so each
 * read starts where the last one ended.
 */
#include "workshop_first_support.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/renderer.h"
#include "scenes/scene_table.h"
#include "shell/globals.h"

namespace tinselfit::testing {
namespace {

constexpr std::string_view kEffectPrefix = "playEffect(";

DrawnPicture describe(const engine::Quad& quad) {
    const engine::Rect bounds = engine::boundingRect(quad.corners);
    return {quad.texture->name(),
            bounds.center(),
            bounds.size,
            {quad.color.r, quad.color.g, quad.color.b},
            quad.color.a};
}

}  // namespace

WorkshopFirstFixture::WorkshopFirstFixture() {
    resourceFolder = TINSELFIT_RESOURCES_DIR;
}

void WorkshopFirstFixture::open(std::string_view className, int cloth) {
    launch();
    frames(1);
    // Set before the scene is made, so a scene that reads the tag while it is built finds the
    // chosen cloth.
    clothtag = cloth;
    show(makeScene(className));
    takeEffects();
    takeHostCalls();
}

std::string WorkshopFirstFixture::runningSceneName() const {
    return runningScene().name();
}

std::vector<DrawnPicture> WorkshopFirstFixture::drawn(
    std::initializer_list<std::string_view> pictures) const {
    std::vector<DrawnPicture> found;
    for (const engine::Quad& quad : renderer.lastQuads()) {
        if (std::find(pictures.begin(), pictures.end(), quad.texture->name()) != pictures.end()) {
            found.push_back(describe(quad));
        }
    }
    return found;
}

std::vector<DrawnPicture> WorkshopFirstFixture::drawnOnScreen(std::string_view picture) const {
    std::vector<DrawnPicture> found = drawn({picture});
    // Only the centre decides, so a picture that straddles the edge with its centre outside is
    // dropped.
    std::erase_if(found, [](const DrawnPicture& p) { return !p.onScreen(); });
    std::sort(found.begin(), found.end(),
              [](const DrawnPicture& a, const DrawnPicture& b) { return a.centre.x < b.centre.x; });
    return found;
}

DrawnPicture WorkshopFirstFixture::drawnOnce(std::string_view picture) const {
    // Pictures parked off screen count too, so this also finds a button that has been moved out of
    // view.
    const std::vector<DrawnPicture> found = drawn({picture});
    EXPECT_EQ(found.size(), 1u) << picture << " drawn " << found.size() << " times";
    return found.empty() ? DrawnPicture{} : found.front();
}

bool WorkshopFirstFixture::isDrawn(std::string_view picture) const {
    return !drawn({picture}).empty();
}

std::size_t WorkshopFirstFixture::drawnExcept(
    std::initializer_list<std::string_view> pictures) const {
    return renderer.lastQuads().size() - drawn(pictures).size();
}

std::vector<std::string> WorkshopFirstFixture::takeEffects() {
    std::vector<std::string> effects;
    for (const std::string& command : takeAudioCommands()) {
        if (command.starts_with(kEffectPrefix)) {
            // Cuts the prefix and the closing bracket: "playEffect(button.mp3)" has 22 characters,
            // and 22 - 11 - 1 leaves the 10 of "button.mp3".
            effects.push_back(
                command.substr(kEffectPrefix.size(), command.size() - kEffectPrefix.size() - 1));
        }
    }
    return effects;
}

}  // namespace tinselfit::testing
