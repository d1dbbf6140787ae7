#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/entry_points.h"
#include "case_name.h"
#include "dressup/dressup_support.h"
#include "engine/image.h"
#include "scenes/scene_table.h"
#include "shell/globals.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr engine::Color4B kRed{220, 30, 40, 255};
/// A point of the 768 x 1024 surface where the finished cloth's colour block shows, over the
/// default suit's belt (row 0 at the top).
constexpr int kClothX = 300;
constexpr int kClothRow = 620;

/// What became of the finished cloth's file while the game was in the background.
enum class ClothFile { Kept, Removed, Corrupt };

void PrintTo(ClothFile file, std::ostream* out) {
    *out << (file == ClothFile::Kept ? "kept" : file == ClothFile::Removed ? "removed" : "corrupt");
}

/// The dress-up scene drawn by the GLES 2.0 renderer on a headless EGL context, with the real
/// resource pack, through a loss of its context and the host's rebuild of its surface.
class DressUpContextLossTest : public DressUpOnGles2Fixture,
                               public ::testing::WithParamInterface<ClothFile> {
  protected:
    engine::Image dressUpFrame(int clothPass) {
        cloth_pass = clothPass;
        show(makeScene("Dreesupview"));
        frames(1);
        return gles2->readFrame();
    }

    /// The context is lost while the game is in the background; the host makes a new surface
    /// and calls nativeInit again, and the game draws its next frame.
    engine::Image frameAfterAContextLoss() {
        context->lose();
        EXPECT_TRUE(context->recreate());
        nativeInit(768, 1024);
        frames(1);
        return gles2->readFrame();
    }

    std::vector<std::string> gameWarnings() {
        std::vector<std::string> found;
        for (const std::string& line : takeLog()) {
            if (line.starts_with("W/tinselfit: ")) {
                found.push_back(line);
            }
        }
        return found;
    }
};

/// The share of the pixels of two frames of one size that differ by more than a little.
double shareDiffering(const engine::Image& a, const engine::Image& b) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 8) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
}

TEST_P(DressUpContextLossTest, AClothThatCanNoLongerBeReadGivesWayToTheDefaultSuit) {
    const engine::Image defaultSuit = dressUpFrame(0);
    writeFinishedCloth(kRed);
    const engine::Image withCloth = dressUpFrame(1);
    ASSERT_EQ(withCloth.pixel(kClothX, kClothRow), kRed);
    switch (GetParam()) {
        case ClothFile::Kept:
            break;
        case ClothFile::Removed:
            std::filesystem::remove(finishedClothPath());
            break;
        case ClothFile::Corrupt:
            std::ofstream(finishedClothPath()) << "\x89PNG not really a picture";
            break;
    }
    takeLog();

    const engine::Image after = frameAfterAContextLoss();

    if (GetParam() == ClothFile::Kept) {
        EXPECT_EQ(after.pixel(kClothX, kClothRow), kRed);
        EXPECT_THAT(gameWarnings(), IsEmpty());
        EXPECT_LT(shareDiffering(after, withCloth), 0.05);
    } else {
        EXPECT_EQ(after.pixel(kClothX, kClothRow), defaultSuit.pixel(kClothX, kClothRow));
        EXPECT_THAT(gameWarnings(), ElementsAre(HasSubstr(finishedClothPath().string() +
                                                          ": wearing the default suit")));
        // Santa, the backdrop and the panels look as with the default suit: no placeholder
        // over the scene.
        EXPECT_LT(shareDiffering(after, defaultSuit), 0.05);
    }
}

INSTANTIATE_TEST_SUITE_P(DressUp, DressUpContextLossTest,
                         ::testing::Values(ClothFile::Kept, ClothFile::Removed, ClothFile::Corrupt),
                         PrintedCaseName());

}  // namespace
}  // namespace tinselfit::testing
