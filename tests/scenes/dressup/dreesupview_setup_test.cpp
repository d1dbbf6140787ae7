#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/entry_points.h"
#include "case_name.h"
#include "dressup/dressup_support.h"
#include "engine/engine.h"
#include "scenes/scene_table.h"
#include "shell/globals.h"

namespace tinselfit::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr engine::Vec2 kWorkshopSuitPoint{372.0f, 429.0f};
// Where buttons of the category panel's other page are parked: still drawn, so drawnOnce finds
// them, but far outside the 768 by 1024 window.
constexpr engine::Vec2 kFarPanelButton{200000.0f, 2000000.0f};
// Two clearly different opaque colours, so a test can tell which write of the finished cloth is
// being shown.
constexpr engine::Color4B kRed{220, 30, 40, 255};
constexpr engine::Color4B kBlue{30, 60, 220, 255};

class DressUpSetUpTest : public DressUpFixture {
  protected:
    /// The workshop suit as drawn: the one picture centred on its point.
    DrawnPicture workshopSuit() const {
        // Found by place, not by name, because the picture may be the default suit or the finished
        // cloth's file. The check is an EXPECT because ASSERT cannot be used in a function that
        // returns a value; the empty result below then avoids front() on an empty list.
        const std::vector<DrawnPicture> suits = drawnAt(kWorkshopSuitPoint);
        EXPECT_EQ(suits.size(), 1u) << suits.size() << " pictures at the workshop suit's point";
        return suits.empty() ? DrawnPicture{} : suits.front();
    }
    /// The colour of the workshop suit's picture at the finished cloth's middle.
    engine::Color4B workshopSuitMiddle() const {
        // Reads the pixel from the loaded picture, which is registered under its file path, not
        // from the composed screen. Column 384 is half of the 768 width.
        for (const engine::Quad& quad : renderer.lastQuads()) {
            if (engine::Engine::current().pictures().name(quad.picture) ==
                finishedClothPath().string()) {
                return engine::Engine::current().pictures().pixels(quad.picture).pixel(384, 446);
            }
        }
        ADD_FAILURE() << "the finished cloth is not drawn";
        return {};
    }
    /// The game's warnings while the scene set itself up.
    std::vector<std::string> warnings() const {
        std::vector<std::string> found;
        for (const std::string& line : setUpLines) {
            if (line.starts_with("W/tinselfit: ")) {
                found.push_back(line);
            }
        }
        return found;
    }
};

TEST_F(DressUpSetUpTest, TellsTheHostAndAsksForAFullScreenAdInTheFramesOrder) {
    launch();
    frames(1);
    // Drops the calls made during launch, so the exact, ordered list below holds only what showing
    // the scene causes.
    takeHostCalls();
    show(makeScene("Dreesupview"));
    EXPECT_EQ(runningSceneName(), "Dreesupview");
    EXPECT_THAT(takeHostCalls(),
                ElementsAre("AnalyticsBridge.sendScreen(Tinselfit_Dreesupview)",
                            "EngineActivity.showInterstitialAd()", "Tinselfit.mainScreenFalse()",
                            "Tinselfit.hideMore()"));
    EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(DressUpSetUpTest, TheCharacterStartsInItemOneOfEveryAccessoryAndTheDefaultSuit) {
    openDressUp(0);
    EXPECT_TRUE(samePoint(drawnOnce("new_shadow_character.png").centre, {369.0f, 498.0f}));
    EXPECT_TRUE(samePoint(drawnOnce("button-panel.png").centre, {683.0f, 562.0f}));
    // Category 1, the suit, is checked separately: its catalogue item counts as 0 while the
    // workshop suit is worn in its place.
    for (const CategoryOnScreen& category : kCategoriesOnScreen) {
        if (category.code != 1) {
            EXPECT_EQ(wornItem(category), 1) << category.name;
        }
    }
    // The catalogue suit waits, hidden, for the first suit landing.
    EXPECT_EQ(wornItem(categoryOnScreen(1)), 0);
    const DrawnPicture suit = workshopSuit();
    EXPECT_EQ(suit.picture, kDefaultSuit);
    EXPECT_EQ(suit.size, (engine::Size{370.0f, 310.0f}));
    // No flying item, no thumbnail, no strip and no snow are in view.
    EXPECT_TRUE(drawnOnScreen("newpanal.png").empty());
    EXPECT_TRUE(drawnOnScreen("panel-cancle-button.png").empty());
    EXPECT_TRUE(drawnOnScreen("panel_next_button.png").empty());
    EXPECT_TRUE(drawnOnScreen("panel_prev_button.png").empty());
    for (const CategoryOnScreen& category : kCategoriesOnScreen) {
        EXPECT_THAT(thumbnailsShown(category), IsEmpty()) << category.name;
    }
    EXPECT_EQ(snowEffects(), 0u);
    EXPECT_THAT(sparklePoints(), IsEmpty());
}

TEST_F(DressUpSetUpTest, TheCategoryPanelOpensOnItsFirstPage) {
    openDressUp();
    for (const CategoryOnScreen& category : kCategoriesOnScreen) {
        // Buttons of page 0 share X 690 and differ only in their panelY; those of the other page
        // must all be at the parking point.
        const engine::Vec2 expected =
            category.panelPage == 0 ? engine::Vec2{690.0f, category.panelY} : kFarPanelButton;
        EXPECT_TRUE(samePoint(drawnOnce(category.button).centre, expected)) << category.name;
    }
    EXPECT_TRUE(samePoint(drawnOnce("background-button.png").centre, kFarPanelButton));
    EXPECT_TRUE(samePoint(drawnOnce("down-button.png").centre, kDownArrowPoint));
    EXPECT_TRUE(samePoint(drawnOnce("up-button.png").centre, {20000000.0f, 2000000.0f}));
    EXPECT_TRUE(samePoint(drawnOnce("setting_home.png").centre, {90.0f, 850.0f}));
}

TEST_F(DressUpSetUpTest, WithClothPassTheCharacterWearsTheFinishedCloth) {
    writeFinishedCloth(kRed);
    openDressUp(1);
    const DrawnPicture suit = workshopSuit();
    EXPECT_EQ(suit.picture, finishedClothPath().string());
    // Not scaled: the window-sized picture is centred on the suit's point.
    EXPECT_EQ(suit.size, (engine::Size{768.0f, 1024.0f}));
    EXPECT_EQ(workshopSuitMiddle(), kRed);
    EXPECT_THAT(warnings(), IsEmpty());
}

TEST_F(DressUpSetUpTest, ANewerFinishedClothIsWornOnTheNextVisit) {
    writeFinishedCloth(kRed);
    openDressUp(1);
    // Overwrites the same path between two visits. A picture kept from the first visit under that
    // path would still be red here.
    writeFinishedCloth(kBlue);
    show(makeScene("Dreesupview"));
    EXPECT_EQ(workshopSuitMiddle(), kBlue);
}

TEST_F(DressUpSetUpTest, WithoutClothPassAnOldFinishedClothIsNotWorn) {
    writeFinishedCloth(kRed);
    openDressUp(0);
    EXPECT_EQ(workshopSuit().picture, kDefaultSuit);
    EXPECT_THAT(warnings(), IsEmpty());
}

/// The finished cloth as a failed or foreign write may leave it.
enum class BadCloth { Missing, Corrupt, Empty, Folder };

void PrintTo(BadCloth bad, std::ostream* out) {
    // Indexed by the enumerator's value, so the names must stay in the order of BadCloth: Folder
    // is 3 and gives "a folder". A new enumerator needs a name here too.
    constexpr std::array<const char*, 4> kNames{"missing", "corrupt", "empty", "a folder"};
    *out << kNames[static_cast<std::size_t>(bad)];
}

class DressUpBadClothTest : public DressUpSetUpTest,
                            public ::testing::WithParamInterface<BadCloth> {};

TEST_P(DressUpBadClothTest, IsLoggedOnceAndTheDefaultSuitIsWorn) {
    const std::filesystem::path path = finishedClothPath();
    // An output stream does not create missing folders, so without this the corrupt and empty
    // cases would leave no file and merely repeat the missing case.
    std::filesystem::create_directories(writableFolder);
    switch (GetParam()) {
        case BadCloth::Missing:
            break;
        case BadCloth::Corrupt:
            // Begins with the first four bytes of a PNG signature, followed by plain text. The
            // temporary stream closes at the end of the statement, so the bytes are written before
            // the scene opens.
            std::ofstream(path) << "\x89PNG not really a picture";
            break;
        case BadCloth::Empty:
            // The braces matter: with parentheses this would declare a variable named path and
            // create no file.
            std::ofstream{path};
            break;
        case BadCloth::Folder:
            std::filesystem::create_directories(path);
            break;
    }
    openDressUp(1);
    EXPECT_EQ(runningSceneName(), "Dreesupview");
    EXPECT_EQ(workshopSuit().picture, kDefaultSuit);
    // Exactly one warning, and it must name the file's path.
    EXPECT_THAT(warnings(), ElementsAre(HasSubstr(path.string())));
    // The scene works as usual.
    openCategory(2);
    EXPECT_THAT(thumbnailsShown(categoryOnScreen(2)), ElementsAre(1, 2, 3, 4));
}

INSTANTIATE_TEST_SUITE_P(DressUp, DressUpBadClothTest,
                         ::testing::Values(BadCloth::Missing, BadCloth::Corrupt, BadCloth::Empty,
                                           BadCloth::Folder),
                         PrintedCaseName());

TEST_F(DressUpSetUpTest, TheTextureStepsFinishedClothIsWornRightAfterIt) {
    open("textureview", 12);
    tapAt({541.0f, 348.0f});
    frames(1);
    EXPECT_EQ(runningSceneName(), "Dreesupview");
    EXPECT_EQ(cloth_pass, 1);
    const std::optional<engine::Image> file = readFinishedCloth();
    ASSERT_TRUE(file.has_value());
    // The drawn picture must match the file the texture step left. The alpha check after it rules
    // out a match between two fully transparent pixels.
    EXPECT_EQ(workshopSuitMiddle(), file->pixel(384, 446));
    EXPECT_GT(workshopSuitMiddle().a, 0);
}

TEST_F(DressUpSetUpTest, TheLevelHomeButtonGoesToTheMainMenu) {
    openDressUp();
    tapAt({90.0f, 850.0f});
    EXPECT_EQ(runningSceneName(), "HelloWorld");
    EXPECT_THAT(takeEffects(), Contains("other button.mp3"));
}

// The item's flight takes 30 frames and the key comes right after the tap, so the scene is left
// with the flight unfinished.
TEST_F(DressUpSetUpTest, TheBackKeyGoesToTheMainMenuEvenDuringAFlight) {
    openDressUp();
    openCategory(3);
    tapItem(2);
    backKeyPressed();
    frames(1);
    EXPECT_EQ(runningSceneName(), "HelloWorld");
}

}  // namespace
}  // namespace tinselfit::testing
