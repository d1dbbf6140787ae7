/*
 * Checks the sheet on which makePackSheet lays out the pictures a manifest lists, by its size and
 * by probing single pixels. Each test writes small pictures and a tab-separated manifest into a
 * temporary folder, which is removed afterwards. The expected numbers count cells 160 pixels wide
 * with 8 pixels between and around them.
 */
#include "pack_sheet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace desktop {
namespace {

class PackSheetTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() /
                 ("tinselfit-pack-sheet-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A second call in the same test replaces the first manifest, as the file name is fixed.
    std::string manifest(const std::string& rows) {
        const std::string path = (folder / "manifest.tsv").string();
        std::ofstream(path) << "name\twidth\theight\tdescription\n" << rows;
        return path;
    }
    void picture(const std::string& name, int width, int height) {
        engine::Image image(width, height);
        for (std::size_t at = 0; at < image.rgba.size(); at += 4) {
            // Red 200 at full opacity is the mark that the pixel probes look for.
            image.rgba[at] = 200;
            image.rgba[at + 3] = 255;
        }
        ASSERT_TRUE(engine::writePngFileAtomic(image, (folder / name).string()));
    }

    std::filesystem::path folder;
};

// Sounds and particle descriptions are listed too; only the pictures have cells.
TEST_F(PackSheetTest, EveryPictureOfTheManifestHasACellInItsOrder) {
    for (int i = 0; i < 13; ++i) {
        picture("p" + std::to_string(i) + ".png", 40, 30);
    }
    // These rows come first, so giving them cells would push the first picture away from the spot
    // probed below.
    std::string rows = "tap.mp3\t-\t-\ta sound\nsnow.plist\t-\t-\tsnow\n";
    for (int i = 0; i < 13; ++i) {
        rows += "p" + std::to_string(i) + ".png\t40\t30\ta picture\n";
    }
    const PackSheet made = makePackSheet(manifest(rows), folder.string());
    EXPECT_EQ(made.error, "");
    EXPECT_TRUE(made.unreadable.empty());
    // Twelve to a row: two rows.
    EXPECT_EQ(made.sheet.width, 12 * (160 + 8) + 8);
    // Two rows of 66 and a margin of 8 make 140.
    EXPECT_EQ(made.sheet.height, 2 * (30 + 20 + 8 + 8) + 8);
    // The middle of the first picture: x is 8 + 80 = 88, half of a 160 wide cell, and y is 8 + 15
    // = 23, half of 30.
    EXPECT_EQ(made.sheet.pixel(8 + 80, 8 + 15).r, 200);
    // One row lower, at y 23 + 66 = 89, lies the thirteenth picture.
    EXPECT_EQ(made.sheet.pixel(8 + 80, 8 + 30 + 20 + 16 + 15).r, 200);
}

TEST_F(PackSheetTest, AMissingOrBrokenPictureIsNamedAndKeepsItsCell) {
    picture("here.png", 40, 30);
    std::ofstream((folder / "broken.png").string()) << "not a picture";
    const PackSheet made = makePackSheet(
        manifest("gone.png\t4\t4\tx\nhere.png\t40\t30\ty\nbroken.png\t4\t4\tz\n"), folder.string());
    EXPECT_EQ(made.error, "");
    EXPECT_EQ(made.unreadable, (std::vector<std::string>{"gone.png", "broken.png"}));
    EXPECT_EQ(made.sheet.width, 3 * (160 + 8) + 8);
    // The second cell starts at x 8 + 168 = 176, so here.png has not moved up into the place of
    // gone.png.
    EXPECT_EQ(made.sheet.pixel(8 + 168 + 80, 8 + 15).r, 200);
}

TEST_F(PackSheetTest, NoManifestOrNoPictureGivesNoSheetAndSaysWhy) {
    EXPECT_NE(makePackSheet((folder / "none.tsv").string(), folder.string()).error, "");
    const PackSheet soundsOnly = makePackSheet(manifest("tap.mp3\t-\t-\ta\n"), folder.string());
    EXPECT_NE(soundsOnly.error.find("lists no picture"), std::string::npos);
    EXPECT_TRUE(soundsOnly.sheet.empty());
}

}  // namespace
}  // namespace desktop
