/*
 * Tests the texture scene from choosing a texture to the picture file handed to the dress-up
 * scene. The fixture opens the scene with a cloth tag, and tests tap slots, page buttons and the
 * step arrow, then inspect the drawn quads. Tapping the arrow writes the finished cloth, which is
 * read back and compared with the same layers stacked by the test support. Other cases cover
 * overwriting, a shrunken scene, a failed write and a leftover temporary file. A derived fixture
 * repeats the save with a real GLES 2.0 renderer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/entry_points.h"
#include "app/game_lifetime.h"
#include "engine/egl_headless_context.h"
#include "engine/engine.h"
#include "engine/gles2_renderer.h"
#include "scenes/scene_table.h"
#include "screen_support.h"
#include "shell/globals.h"
#include "workshop/cloth_stack_support.h"
#include "workshop/expected_cloth_colours.h"
#include "workshop/textureview.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr const char* kClothBase = "grayscal texture.png";
constexpr const char* kClothTop = "uper santa cloth texture (1).png";
constexpr const char* kPageForward = "tailornext-button.png";
constexpr const char* kPageBack = "tailorprev-button.png";
constexpr const char* kStepArrow = "next-button.png";
// Base, texture and top layer share this centre, which is what makes them line up as one cloth.
constexpr engine::Vec2 kClothPoint{384.0f, 578.0f};
constexpr engine::Vec2 kPageForwardPoint{727.0f, 256.0f};
constexpr engine::Vec2 kPageBackPoint{43.0f, 256.0f};
constexpr engine::Vec2 kStepArrowPoint{541.0f, 348.0f};
// Slot s of page p holds texture 3p + s + 1: slot 1 of page 2 is texture 8.
constexpr std::array<engine::Vec2, 3> kSlots{
    {{121.0f, 112.0f}, {390.0f, 112.0f}, {645.0f, 112.0f}}};
// White multiplies a picture's colours by one, so it means no tint. The base layer is the one that
// takes the cloth's colour.
constexpr engine::Color3B kUntinted{255, 255, 255};
constexpr int kCloth = 26;

// Names the picture in the panel; texture() names the overlay laid on the cloth. Keeping the two
// apart lets a test tell a texture on offer from one in use.
std::string thumbnail(int texture) {
    return "panel_cloth_texture (" + std::to_string(texture) + ").png";
}

std::string texture(int k) {
    return "santa cloth texture (" + std::to_string(k) + ").png";
}

/// A page of thumbnails as the player sees it.
struct Page {
    std::vector<int> thumbnails;
    bool pageBackShown;
    bool pageForwardShown;
};

// Ten textures in threes leave a single one for the last page. The page buttons are missing at the
// end they would lead past.
const std::array<Page, 4> kPages{{
    {{1, 2, 3}, false, true},
    {{4, 5, 6}, true, true},
    {{7, 8, 9}, true, true},
    {{10}, true, false},
}};

class TextureTest : public ScreenFixture {
  protected:
    void SetUp() override { open("textureview", kCloth); }

    // clothtag has to be set before the scene is made, as the scene takes its cloth from it.
    // Effects and log lines from the opening are dropped so that later checks see just what
    // follows.
    void reopen(int cloth) {
        clothtag = cloth;
        show(makeScene("textureview"));
        takeEffects();
        takeLog();
    }
    void pageForward() { tapAt(kPageForwardPoint); }
    void pageBack() { tapAt(kPageBackPoint); }
    // Hits the arrow at its full-size position; once the scene is shrunk, tests work out the new
    // point themselves.
    void finish() { tapAt(kStepArrowPoint); }

    /// The thumbnails shown in the panel's slots, left to right, as texture numbers.
    std::vector<int> thumbnailsShown() const {
        // The outer loop goes over slots, which gives the left-to-right order. An empty slot adds
        // nothing, so the last page yields just {10}, and a slot with two thumbnails would list
        // both.
        std::vector<int> shown;
        for (const engine::Vec2& slot : kSlots) {
            for (int k = 1; k <= textureview::kTextureCount; ++k) {
                for (const DrawnPicture& drawnThumbnail : drawnOnScreen(thumbnail(k))) {
                    if (samePoint(drawnThumbnail.centre, slot)) {
                        shown.push_back(k);
                    }
                }
            }
        }
        return shown;
    }
    // Demands exactly one on-screen quad, so a duplicate fails as surely as a missing or misplaced
    // picture.
    bool shownAt(const char* picture, engine::Vec2 point) const {
        const std::vector<DrawnPicture> onScreen = drawnOnScreen(picture);
        return onScreen.size() == 1u && samePoint(onScreen.front().centre, point);
    }
    /// Where in the last frame's drawing order the picture's first quad is.
    std::size_t drawingPosition(const std::string& picture) const {
        // Quads are in painting order, so a higher index lies on top. If the picture is missing,
        // the failure is recorded and the result is one past the last index; the test then carries
        // on.
        const auto& quads = renderer.lastQuads();
        for (std::size_t index = 0; index < quads.size(); ++index) {
            if (engine::Engine::current().pictures().name(quads[index].picture) == picture) {
                return index;
            }
        }
        ADD_FAILURE() << picture << " is not drawn";
        return quads.size();
    }
    // Layers are listed from bottom to top, the order in which they are stacked.
    std::vector<ClothLayer> plainCloth(int cloth) const {
        return {{kClothBase, expectedClothColour(cloth)}, {kClothTop, kUntinted}};
    }
    std::vector<ClothLayer> texturedCloth(int cloth, int k) const {
        return {{kClothBase, expectedClothColour(cloth)},
                {texture(k), kUntinted},
                {kClothTop, kUntinted}};
    }
    /// Files in the writable folder other than the store and the finished cloth.
    std::vector<std::string> strayFiles() const {
        // Looks for ".png" anywhere in the name, so a temporary file such as
        // "cloth_pass_dressup.png.tmp-12-1" is caught too. The folder must exist, since the
        // directory iterator throws otherwise.
        std::vector<std::string> stray;
        for (const auto& entry : std::filesystem::directory_iterator(writableFolder)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".png") != std::string::npos && name != "cloth_pass_dressup.png") {
                stray.push_back(name);
            }
        }
        return stray;
    }
};

TEST_F(TextureTest, OpensWithThePlainTintedClothOnTheLineAndTheFirstPage) {
    const DrawnPicture base = drawnOnce(kClothBase);
    EXPECT_TRUE(samePoint(base.centre, kClothPoint));
    EXPECT_EQ(base.colour, expectedClothColour(kCloth));
    const DrawnPicture top = drawnOnce(kClothTop);
    EXPECT_TRUE(samePoint(top.centre, kClothPoint));
    EXPECT_EQ(top.colour, kUntinted);
    EXPECT_LT(drawingPosition(kClothBase), drawingPosition(kClothTop));
    EXPECT_LT(drawingPosition(kClothTop), drawingPosition("newclip1.png"));
    EXPECT_LT(drawingPosition(kClothTop), drawingPosition("clip2.png"));

    EXPECT_THAT(thumbnailsShown(), ElementsAre(1, 2, 3));
    EXPECT_TRUE(shownAt(kPageForward, kPageForwardPoint));
    EXPECT_TRUE(drawnOnScreen(kPageBack).empty());
    EXPECT_TRUE(shownAt(kStepArrow, kStepArrowPoint));
}

TEST_F(TextureTest, PagesThroughTheTenTexturesThreeAtATime) {
    for (std::size_t page = 1; page < kPages.size(); ++page) {
        pageForward();
        EXPECT_THAT(takeEffects(), ElementsAre("button.mp3")) << "forward to page " << page;
        EXPECT_THAT(thumbnailsShown(), ElementsAreArray(kPages[page].thumbnails));
        EXPECT_EQ(!drawnOnScreen(kPageBack).empty(), kPages[page].pageBackShown);
        EXPECT_EQ(!drawnOnScreen(kPageForward).empty(), kPages[page].pageForwardShown);
    }
    // Counts 2, 1, 0: the test compares before it decrements, so the unsigned index is never used
    // below zero.
    for (std::size_t page = kPages.size() - 1; page-- > 0;) {
        pageBack();
        EXPECT_THAT(takeEffects(), ElementsAre("button.mp3")) << "back to page " << page;
        EXPECT_THAT(thumbnailsShown(), ElementsAreArray(kPages[page].thumbnails));
        EXPECT_EQ(!drawnOnScreen(kPageBack).empty(), kPages[page].pageBackShown);
        EXPECT_EQ(!drawnOnScreen(kPageForward).empty(), kPages[page].pageForwardShown);
    }
}

TEST_F(TextureTest, OnPageOneTheFirstSlotLaysTextureFourOverTheCloth) {
    pageForward();
    takeEffects();
    takeLog();
    // Page 1, slot 0 is 3 * 1 + 0 + 1 = 4, the number expected in the log line.
    tapAt(kSlots[0]);
    EXPECT_THAT(takeEffects(), ElementsAre("dress apply sound.mp3"));
    EXPECT_THAT(takeGameLines(), ElementsAre("clothopt=4"));
    const DrawnPicture base = drawnOnce(kClothBase);
    const DrawnPicture overlay = drawnOnce(texture(4));
    EXPECT_TRUE(samePoint(overlay.centre, kClothPoint));
    // Equal size and equal centre together mean that the texture covers the base exactly.
    EXPECT_EQ(overlay.size, base.size);
    EXPECT_EQ(overlay.colour, kUntinted);
    EXPECT_LT(drawingPosition(kClothBase), drawingPosition(texture(4)));
    EXPECT_LT(drawingPosition(texture(4)), drawingPosition(kClothTop));
}

TEST_F(TextureTest, TheLastPageHoldsOnlyTextureTenAndItsEmptySlotsDoNothing) {
    for (int page = 1; page <= 3; ++page) {
        pageForward();
    }
    takeEffects();
    tapAt(kSlots[1]);
    tapAt(kSlots[2]);
    EXPECT_THAT(takeEffects(), IsEmpty());
    // This looks for the overlay and not the thumbnail, which is on screen at this point.
    EXPECT_TRUE(drawn({texture(10)}).empty());
    tapAt(kSlots[0]);
    EXPECT_THAT(takeEffects(), ElementsAre("dress apply sound.mp3"));
    EXPECT_EQ(drawnOnce(texture(10)).colour, kUntinted);
}

TEST_F(TextureTest, TheStepArrowSavesThePlainClothAloneAndOpensTheDressUpScene) {
    // Reset so that the 1 checked below must come from this save.
    cloth_pass = 0;
    takeLog();
    finish();
    // The dress-up scene's own set-up lines follow.
    std::vector<std::string> lines = takeGameLines();
    // Shortens the list to two lines at most. The min() matters when there are fewer, as resize()
    // would otherwise pad the list with empty strings.
    lines.resize(std::min<std::size_t>(lines.size(), 2));
    EXPECT_THAT(lines, ElementsAre("file path=" + writableFolder.string() + "/", "clothpass=1"));
    EXPECT_THAT(takeEffects(), ElementsAre("button.mp3"));
    EXPECT_EQ(runningSceneName(), "Dreesupview");
    EXPECT_EQ(cloth_pass, 1);

    const std::optional<engine::Image> file = readFinishedCloth();
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(showsClothStack(*file, plainCloth(kCloth)));
    // The four corners and a point near the top edge lie outside the cloth. Zero alpha there shows
    // that background, panel and buttons were left out of the picture.
    for (const auto& [x, y] : {std::pair{0, 0}, {767, 0}, {0, 1023}, {767, 1023}, {384, 40}}) {
        EXPECT_EQ(file->pixel(x, y).a, 0) << "(" << x << ", " << y << ")";
    }
    // The cloth's centre: image rows count from the top, so y = 578 on the 1024-high screen is row
    // 1024 - 578 = 446.
    EXPECT_TRUE(nearColour(file->pixel(384, 446), stackedClothPixel(plainCloth(kCloth), 384, 446)));
    EXPECT_THAT(strayFiles(), IsEmpty());
}

TEST_F(TextureTest, ChoosingTextureThreeThenEightLeavesEightOnTheClothAndInTheFile) {
    tapAt(kSlots[2]);
    pageForward();
    pageForward();
    // Two pages on, slot 1 is texture 3 * 2 + 1 + 1 = 8.
    tapAt(kSlots[1]);
    EXPECT_TRUE(drawn({texture(3)}).empty());
    EXPECT_TRUE(samePoint(drawnOnce(texture(8)).centre, kClothPoint));

    finish();
    const std::optional<engine::Image> file = readFinishedCloth();
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(showsClothStack(*file, texturedCloth(kCloth, 8)));
    // The counter-check proves that the comparison can tell the two textures apart; without it a
    // comparison that is too lenient would pass unnoticed.
    EXPECT_FALSE(showsClothStack(*file, texturedCloth(kCloth, 3)));
}

TEST_F(TextureTest, ASecondTripOverwritesTheFinishedClothWithTheNewCloth) {
    finish();
    reopen(4);
    finish();
    const std::optional<engine::Image> file = readFinishedCloth();
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(showsClothStack(*file, plainCloth(4)));
    // Cloth 26 must no longer match, so the file was really replaced and not left from the first
    // trip.
    EXPECT_FALSE(showsClothStack(*file, plainCloth(kCloth)));
}

TEST_F(TextureTest, TheFileIsTheSameWhileTheSceneIsShrunkForTheAdBar) {
    finish();
    const std::optional<engine::Image> unshrunk = readFinishedCloth();
    ASSERT_TRUE(unshrunk.has_value());

    reopen(kCloth);
    // Measured before shrinking, as the reference for the 0.9 check below.
    const float fullHeight = drawnOnce(kClothBase).size.height;
    ScaleMyView("90");
    // Gives the shrinking time to finish; the sizes below are those at its end.
    seconds(0.6f);
    EXPECT_NEAR(drawnOnce(kClothBase).size.height, fullHeight * 0.9f, 0.5f);
    const DrawnPicture arrow = drawnOnce(kStepArrow);
    // The arrow moves with the scene, to 348 * 0.9 = 313.2. A wrong position ends the test here,
    // because the tap below depends on it.
    ASSERT_NEAR(arrow.centre.y, kStepArrowPoint.y * 0.9f, 0.5f);
    tapAt(arrow.centre);
    EXPECT_EQ(runningSceneName(), "Dreesupview");

    const std::optional<engine::Image> shrunk = readFinishedCloth();
    ASSERT_TRUE(shrunk.has_value());
    EXPECT_EQ(shrunk->width, unshrunk->width);
    EXPECT_EQ(shrunk->height, unshrunk->height);
    // Exact equality, with no colour tolerance: the picture must not depend on the scale of the
    // scene at all.
    EXPECT_TRUE(shrunk->rgba == unshrunk->rgba);
}

TEST_F(TextureTest, AFailedWriteIsLoggedAndTheDressUpSceneGetsTheDefaultSuit) {
    // A first, successful save leaves a good picture and cloth_pass at 1, so the failing second
    // save has an old cloth that could be worn by mistake.
    finish();
    ASSERT_EQ(cloth_pass, 1);
    reopen(kCloth);
    // A folder where the picture should go: the rename into place fails.
    std::filesystem::remove(finishedClothPath());
    // A file cannot be renamed over a folder. The picture had to be removed first, since a folder
    // cannot be created where a regular file exists.
    std::filesystem::create_directory(finishedClothPath());

    finish();
    EXPECT_THAT(logLines("E/"), ElementsAre(::testing::HasSubstr(finishedClothPath().string())));
    // The dress-up scene waited for the write and wears the default suit, not the old cloth.
    EXPECT_THAT(logLines("W/"),
                ::testing::Contains(::testing::HasSubstr("wearing the default suit")));
    EXPECT_THAT(spritesShowing(finishedClothPath().string()), IsEmpty());
    EXPECT_EQ(runningSceneName(), "Dreesupview");
    EXPECT_TRUE(std::filesystem::is_directory(finishedClothPath()));
    // The failed save must clean up its temporary file. The folder itself has the finished cloth's
    // name and is therefore not counted.
    EXPECT_THAT(strayFiles(), IsEmpty());
}

TEST_F(TextureTest, ATemporaryFileOfTheSameNameLeftByAnEarlierProcessDoesNotStopTheWrite) {
    // An earlier process with this one's id died between creating and renaming its file.
    const std::filesystem::path left =
        finishedClothPath().string() + ".tmp-" + std::to_string(getpid()) + "-1";
    // Nothing has been saved yet in this test, so the folder may not exist, and opening the file
    // below would then fail silently.
    std::filesystem::create_directories(writableFolder);
    // The unnamed stream is destroyed at the end of the statement, so the text is flushed and the
    // file closed before the save begins.
    std::ofstream(left) << "half a picture";
    finish();
    EXPECT_EQ(cloth_pass, 1);
    const std::optional<engine::Image> file = readFinishedCloth();
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(showsClothStack(*file, plainCloth(kCloth)));
    // The leftover is still there and is the sole stray: the save neither renamed nor deleted it,
    // and left no temporary file of its own.
    EXPECT_THAT(strayFiles(), ElementsAre(left.filename().string()));
}

/// The texture step drawing with the GLES 2.0 renderer on a headless EGL context: the
/// finished cloth in real GL pixels.
class TextureOnGles2Test : public TextureTest {
  protected:
    // Does not call the base SetUp(), because the game has to be started with the GLES renderer.
    // Without a context the test is skipped, not failed.
    void SetUp() override {
        context = engine::EglHeadlessContext::create(768, 1024);
        if (context == nullptr) {
            GTEST_SKIP() << "no GLES 2.0 context on this machine";
        }
        gles2 = std::make_unique<engine::Gles2Renderer>(*context);
        startWith(*gles2, {resourceFolder.string()});
        openScene("textureview", kCloth);
    }
    // The game goes before the renderer and its context.
    void TearDown() override { endGame(); }

    // Declared before the renderer that is built on it: members are destroyed in reverse order, so
    // the context outlives the renderer.
    std::unique_ptr<engine::EglHeadlessContext> context;
    std::unique_ptr<engine::Gles2Renderer> gles2;
};

TEST_F(TextureOnGles2Test, TheFinishedClothIsTheThreeLayersAloneOnTransparency) {
    pageForward();
    pageForward();
    tapAt(kSlots[1]);
    ScaleMyView("90");
    seconds(0.6f);
    // The scene is shrunk to 90 percent from the bottom edge, so the arrow's height is worked out
    // as 348 * 0.9 = 313.2 while its x stays the same.
    tapAt({kStepArrowPoint.x, kStepArrowPoint.y * 0.9f});
    ASSERT_EQ(cloth_pass, 1);
    const std::optional<engine::Image> file = readFinishedCloth();
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(showsClothStack(*file, texturedCloth(kCloth, 8), 3));
    // Opposite corners of the 768 by 1024 picture, both outside the cloth, must have stayed
    // transparent in the GL pixels too.
    EXPECT_EQ(file->pixel(0, 0).a, 0);
    EXPECT_EQ(file->pixel(767, 1023).a, 0);
}

}  // namespace
}  // namespace tinselfit::testing
