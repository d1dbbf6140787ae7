/*
 * Drives the dress-up scene with taps at fixed design points and reads the outcome back from the
 * last drawn frame or, for particle effects, from the running scene's tree. A test opens the
 * scene, then a category, then taps an item, and compares what is drawn with that category's row
 * in one table. A row is found by its code, so the table has to stay in code order. The readers
 * store nothing, so an answer describes only the moment it was asked for.
 */
#include "dressup/dressup_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "app/game_lifetime.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/renderer.h"
#include "scenes/scene_table.h"
#include "shell/globals.h"

namespace tinselfit::testing {
namespace {

// The category buttons stand in one column, so a table row gives only their height.
constexpr float kPanelButtonX = 690.0f;

}  // namespace

// clang-format off
const std::array<CategoryOnScreen, 7> kCategoriesOnScreen{{
    {1, "suit", 20, "cloth-button.png", 0, 807.0f, "tinselfit_panel_cloth_ipad (%d).png",
     "tinselfit_cloth_ipad (%d).png", "tinselfit_cloth_ipad (%d).png",
     {368.0f, 479.0f}, {368.0f, 479.0f}, {368.0f, 500.0f}, "", "tshirt=%d"},
    {2, "pants", 20, "pant-button.png", 0, 640.0f, "tinselfit_panel_pant_ipad (%d).png",
     "tinselfit_pant_ipad (%d).png", "tinselfit_pant_ipad (%d).png",
     {379.0f, 362.0f}, {378.0f, 362.0f}, {378.0f, 362.0f}, "pent=%d", "pent=%d"},
    {3, "cap", 20, "cap-button.png", 0, 475.0f, "tinselfit_panel_cap_ipad (%d).png",
     "tinselfit_cap_ipad (%d).png", "tinselfit_cap_ipad (%d).png",
     {354.0f, 696.0f}, {354.0f, 696.0f}, {354.0f, 800.0f}, "cap=%d", "cap=%d"},
    {4, "gift", 16, "gift-button.png", 0, 310.0f, "tinselfit_panel_gift_ipad (%d).png",
     "tinselfit_gift_ipad (%d).png", "tinselfit_gift_ipad (%d).png",
     {145.0f, 526.0f}, {145.0f, 526.0f}, {145.0f, 526.0f}, "gifttag=%d", "gift=%d"},
    {5, "shoes", 20, "shoes-button.png", 1, 807.0f, "tinselfit_panel_shoes_ipad (%d).png",
     "tinselfit_shoes_ipad (%d).png", "move_tinselfit_shoes_ipad (%d).png",
     {398.0f, 246.0f}, {396.0f, 257.0f}, {400.0f, 290.0f}, "shose=%d", "shose=%d"},
    {6, "mustache", 20, "mustache-button.png", 1, 640.0f, "tinselfit_panel_mustache_ipad (%d).png",
     "tinselfit_mustache_ipad (%d).png", "tinselfit_mustache_ipad (%d).png",
     {343.0f, 541.0f}, {343.0f, 541.0f}, {343.0f, 541.0f}, "mustachetag=%d", "mustach=%d"},
    {7, "goggles", 20, "goggles-button.png", 1, 475.0f, "tinselfit_panel_goggles_ipad (%d).png",
     "tinselfit_goggles_ipad (%d).png", "tinselfit_goggles_ipad (%d).png",
     {311.0f, 682.0f}, {311.0f, 682.0f}, {311.0f, 682.0f}, "gogalstag=%d", "gogals=%d"},
}};
// clang-format on

const CategoryOnScreen& categoryOnScreen(int code) {
    // Codes start at 1 and rows at 0: code 3 reads row 2, the cap. The index is not checked, so
    // the code has to lie between 1 and 7.
    return kCategoriesOnScreen[static_cast<std::size_t>(code - 1)];
}

// Fills the first "%d" only, so "cap=%d" with 4 gives "cap=4". A pattern without one comes back
// unchanged, which keeps an empty tap line empty.
std::string numbered(std::string_view pattern, int number) {
    std::string name(pattern);
    const std::size_t at = name.find("%d");
    return at == std::string::npos ? name : name.replace(at, 2, std::to_string(number));
}

void DressUpFixture::openDressUp(int clothPass) {
    launch();
    frames(1);
    // Set after the launch and before the scene is made, so the scene's set-up already finds this
    // value.
    cloth_pass = clothPass;
    show(makeScene("Dreesupview"));
    // Emptying the recorders here means a test's first take returns only what its own taps caused.
    takeEffects();
    takeHostCalls();
    setUpLines = takeLog();
}

void DressUpFixture::turnPanelTo(int page) {
    const engine::Vec2 arrow = page == 1 ? kDownArrowPoint : kUpArrowPoint;
    const char* arrowPicture = page == 1 ? "down-button.png" : "up-button.png";
    // An arrow drawn at its on-screen place means the other page is showing. Otherwise the page is
    // already right, and neither a tap nor its sound happens, which matters to tests that compare
    // exact sound lists.
    for (const engine::Vec2& place : placesOf(arrowPicture)) {
        if (samePoint(place, arrow)) {
            tapAt(arrow);
            return;
        }
    }
}

void DressUpFixture::openCategory(int code) {
    const CategoryOnScreen& category = categoryOnScreen(code);
    // The page has to be turned before the tap, because the two pages share button heights: at 807
    // page 0 has the suit and page 1 the shoes.
    turnPanelTo(category.panelPage);
    tapAt({kPanelButtonX, category.panelY});
}

void DressUpFixture::tapItem(int item) {
    // Slots repeat every four items: item 7 gives (7 - 1) % 4 = 2, the third slot. The strip is
    // not paged here.
    tapAt(kItemSlots[static_cast<std::size_t>((item - 1) % 4)]);
}

void DressUpFixture::tapBackgroundButton() {
    // On page 0 the gift button sits at this same point, so tapping without turning first would
    // open the gifts.
    turnPanelTo(1);
    tapAt(kBackgroundButtonPoint);
}

std::vector<DrawnPicture> DressUpFixture::drawnAt(engine::Vec2 point) const {
    // A set, because one picture may be drawn by several quads and drawn() already returns all of
    // its draws; asking once per quad would repeat them. The result is therefore grouped by name,
    // not in drawing order.
    std::set<std::string> names;
    for (const engine::Quad& quad : renderer.lastQuads()) {
        names.insert(engine::Engine::current().pictures().name(quad.picture));
    }
    std::vector<DrawnPicture> found;
    for (const std::string& name : names) {
        for (const DrawnPicture& picture : drawn({name})) {
            if (samePoint(picture.centre, point)) {
                found.push_back(picture);
            }
        }
    }
    return found;
}

std::vector<engine::Vec2> DressUpFixture::placesOf(std::string_view picture) const {
    std::vector<engine::Vec2> places;
    for (const DrawnPicture& drawnPicture : drawn({picture})) {
        places.push_back(drawnPicture.centre);
    }
    return places;
}

std::vector<int> DressUpFixture::thumbnailsShown(const CategoryOnScreen& category) const {
    std::vector<int> shown;
    // Slots are the outer loop so that the numbers come out left to right, whatever their values.
    // A slot without a thumbnail adds nothing.
    for (const engine::Vec2& slot : kItemSlots) {
        for (int item = 1; item <= category.items; ++item) {
            for (const DrawnPicture& thumbnail :
                 drawnOnScreen(numbered(category.thumbnail, item))) {
                if (samePoint(thumbnail.centre, slot)) {
                    shown.push_back(item);
                }
            }
        }
    }
    return shown;
}

int DressUpFixture::wornItem(const CategoryOnScreen& category) const {
    int worn = 0;
    for (int item = 1; item <= category.items; ++item) {
        // The place decides, not the picture alone, since in most categories the flying item uses
        // the worn picture too.
        for (const engine::Vec2& place : placesOf(numbered(category.worn, item))) {
            if (samePoint(place, category.wornPlace)) {
                // Two worn items fail the test without stopping it, and the higher number is
                // returned.
                EXPECT_EQ(worn, 0) << category.name << " wears two items";
                worn = item;
            }
        }
    }
    return worn;
}

std::vector<const engine::ParticleSystem*> DressUpFixture::particleSystemsAt(int z) const {
    std::vector<const engine::ParticleSystem*> found;
    // Looks exactly two levels down, at the children of the scene's layers. The returned pointers
    // own nothing, so they must not be kept across frames that may remove a system.
    for (const auto& layer : runningScene().children()) {
        for (const auto& child : layer->children()) {
            const auto* system = dynamic_cast<const engine::ParticleSystem*>(child.get());
            if (system != nullptr && system->zOrder() == z) {
                found.push_back(system);
            }
        }
    }
    return found;
}

std::vector<engine::Vec2> DressUpFixture::sparklePoints() const {
    std::vector<engine::Vec2> points;
    // Positions are copied out, so they stay usable after a sparkle is gone.
    for (const engine::ParticleSystem* sparkle : particleSystemsAt(15)) {
        points.push_back(sparkle->position());
    }
    return points;
}

void DressUpFixture::writeFinishedCloth(engine::Color4B colour) const {
    std::filesystem::create_directories(writableFolder);
    engine::Image cloth(768, 1024);
    // The cloth as the texture step leaves it: centred at design (384, 578), 446 rows from the
    // top.
    for (int y = 446 - 100; y < 446 + 100; ++y) {
        // Fills columns 234 to 533 of rows 346 to 545. Image rows count from the top, so design
        // height 578 becomes row 1024 - 578 = 446.
        for (int x = 384 - 150; x < 384 + 150; ++x) {
            cloth.setPixel(x, y, colour);
        }
    }
    // On failure this leaves only the helper; the calling test goes on unless it checks for a
    // fatal failure.
    ASSERT_TRUE(engine::writePngFileAtomic(cloth, finishedClothPath().string()));
}

void DressUpOnGles2Fixture::SetUp() {
    context = engine::EglHeadlessContext::create(768, 1024);
    if (context == nullptr) {
        // The skip also returns from SetUp, so no renderer is made. GoogleTest still calls
        // TearDown afterwards, so endGame is reached without startWith.
        GTEST_SKIP() << "no GLES 2.0 context on this machine";
    }
    gles2 = std::make_unique<engine::Gles2Renderer>(*context);
    startWith(*gles2, {resourceFolder.string()});
}

void DressUpOnGles2Fixture::TearDown() {
    endGame();
}

}  // namespace tinselfit::testing
