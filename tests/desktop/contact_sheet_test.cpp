/*
 * Checks the sheet of labelled thumbnails that makeContactSheet lays out and the single thumbnails
 * that thumbnailOf makes. The tests build flat or patterned pictures in memory, then compare the
 * result's size and chosen pixels with sums written out from the layout: an 8-pixel margin and,
 * unless a layout is passed, a cell every 200 pixels across and every 292 down. They share only
 * colour constants, so they can run in any order.
 */
#include "contact_sheet.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

engine::Image filled(int width, int height, engine::Color4B colour) {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

// The box is half-open, leaving out x1 and y1, and one pixel of exactly this colour is enough. A
// label can be found this way without knowing which pixels its letters cover.
bool hasColourNear(const engine::Image& image, int x0, int y0, int x1, int y1,
                   engine::Color4B colour) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (image.pixel(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kBlue{0, 0, 255, 255};
constexpr engine::Color4B kLabel{240, 240, 240, 255};

TEST(ContactSheet, EmptyListGivesNoPicture) {
    EXPECT_TRUE(makeContactSheet({}).empty());
}

TEST(ContactSheet, LaysShotsOutInRowsOfFourWithLabelsUnderThem) {
    std::vector<LabelledShot> shots;
    for (int i = 0; i < 5; ++i) {
        // Only the last shot is blue, so blue in the second row's first cell proves that the fifth
        // shot wrapped there.
        shots.push_back({"shot-" + std::to_string(i), filled(768, 1024, i == 4 ? kBlue : kRed)});
    }
    const engine::Image sheet = makeContactSheet(shots);
    // Quarter-size thumbnails, two rows.
    EXPECT_EQ(sheet.width, 4 * (192 + 8) + 8);
    EXPECT_EQ(sheet.height, 2 * (256 + 20 + 8 + 8) + 8);
    EXPECT_EQ(sheet.pixel(8 + 96, 8 + 128), kRed);
    EXPECT_EQ(sheet.pixel(8 + 3 * 200 + 96, 8 + 128), kRed);
    // A row takes 292 pixels, so the second starts at 8 + 292 = 300; adding 96 and 128 reaches a
    // thumbnail's middle.
    const int secondRow = 8 + 256 + 20 + 8 + 8;
    EXPECT_EQ(sheet.pixel(8 + 96, secondRow + 128), kBlue);
    // The fifth cell's neighbour stays empty.
    EXPECT_NE(sheet.pixel(8 + 200 + 96, secondRow + 128), kBlue);
    EXPECT_TRUE(hasColourNear(sheet, 8, 8 + 256, 8 + 192, 8 + 256 + 22, kLabel));
    EXPECT_FALSE(hasColourNear(sheet, 8 + 200, secondRow + 256, 8 + 392, secondRow + 278, kLabel));
}

TEST(ContactSheet, AveragesShotPixelsIntoTheThumbnail) {
    engine::Image stripes(768, 1024);
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 768; ++x) {
            stripes.setPixel(
                x, y,
                x % 2 ? engine::Color4B{200, 200, 200, 255} : engine::Color4B{100, 100, 100, 255});
        }
    }
    // Shrinking 768 to 192 makes each thumbnail pixel from a 4 x 4 block: two columns of 100 and
    // two of 200 average to 150. Picking single pixels would give 100 or 200.
    const engine::Image sheet = makeContactSheet({{"s", stripes}});
    EXPECT_EQ(sheet.pixel(50, 50), (engine::Color4B{150, 150, 150, 255}));
}

TEST(ContactSheet, ASheetOfThumbnailsIsTheSheetOfTheShots) {
    engine::Image shot(768, 1024);
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 768; ++x) {
            shot.setPixel(x, y,
                          {static_cast<std::uint8_t>(x % 251), static_cast<std::uint8_t>(y % 241),
                           static_cast<std::uint8_t>((x + y) % 239),
                           static_cast<std::uint8_t>(x * 255 / 767)});
        }
    }
    const engine::Image thumbnail = thumbnailOf(shot);
    EXPECT_EQ(thumbnail.width, 192);
    EXPECT_EQ(thumbnail.height, 256);
    // The thumbnail already fits the box and is opaque, so a second pass must leave its bytes
    // alone. The shot's alpha ramp, 0 at x = 0 to 255 at x = 767, would show a background blended
    // in twice.
    EXPECT_EQ(makeContactSheet({{"s", thumbnail}}).rgba, makeContactSheet({{"s", shot}}).rgba);
}

// A picture's see-through parts show the sheet's background; half see-through ones, half of each.
TEST(ContactSheet, ThumbnailsAreLaidOverTheBackground) {
    engine::Image shot = filled(768, 1024, {0, 0, 0, 0});
    for (int y = 512; y < 1024; ++y) {
        for (int x = 0; x < 768; ++x) {
            shot.setPixel(x, y, {240, 200, 48, 128});
        }
    }
    const engine::Image thumbnail = thumbnailOf(shot);
    EXPECT_EQ(thumbnail.pixel(96, 64), (engine::Color4B{40, 40, 48, 255}));
    // Row 192 comes from shot row 768, in the half see-through part: red is 240 * 128/255 + 40 *
    // 127/255, about 140.4, kept as 140.
    EXPECT_EQ(thumbnail.pixel(96, 192), (engine::Color4B{140, 120, 48, 255}));
}

// A picture smaller than the box keeps its size, in the middle of its cell; a long one shrinks
// to the box's width, a tall one to its height.
TEST(ContactSheet, APictureShrinksToFitItsBoxAndIsNeverEnlarged) {
    struct Case {
        int width, height, thumbnailWidth, thumbnailHeight;
    };
    // The long and the tall picture both shrink by 8, and the 12.5 left of their short side is cut
    // to 12.
    for (const Case& c : {Case{50, 20, 50, 20}, Case{1536, 100, 192, 12}, Case{100, 2048, 12, 256},
                          Case{384, 512, 192, 256}}) {
        const engine::Image thumbnail = thumbnailOf(filled(c.width, c.height, kRed));
        EXPECT_EQ(thumbnail.width, c.thumbnailWidth) << c.width << "x" << c.height;
        EXPECT_EQ(thumbnail.height, c.thumbnailHeight) << c.width << "x" << c.height;
    }
    const engine::Image sheet = makeContactSheet({{"small", filled(50, 20, kRed)}});
    // (192 - 50) / 2 = 71 columns stay free on the left, so the picture covers columns 71 to 120
    // of the cell, and the pixels just outside must not be red.
    EXPECT_EQ(sheet.pixel(8 + 71, 8), kRed);
    EXPECT_EQ(sheet.pixel(8 + 120, 8 + 19), kRed);
    EXPECT_NE(sheet.pixel(8 + 70, 8), kRed);
    EXPECT_NE(sheet.pixel(8 + 121, 8), kRed);
}

TEST(ContactSheet, TakesItsLayoutsThumbnailsAndColumns) {
    std::vector<LabelledShot> shots(5, {"p", filled(100, 100, kBlue)});
    const engine::Image sheet = makeContactSheet(shots, {64, 32, 3});
    EXPECT_EQ(sheet.width, 3 * (64 + 8) + 8);
    EXPECT_EQ(sheet.height, 2 * (32 + 20 + 8 + 8) + 8);
    // The 100 x 100 picture shrinks to 32 x 32 in the 64 x 32 box; this is the middle of the third
    // cell.
    EXPECT_EQ(sheet.pixel(8 + 2 * 72 + 32, 8 + 16), kBlue);
}

TEST(ContactSheet, FitsLongNamesIntoTheCell) {
    const std::string longName(64, 'W');
    const engine::Image sheet = makeContactSheet({{longName, filled(768, 1024, kRed)}});
    // Nothing label-coloured may lie right of the cell at any height; the next check makes sure
    // that the name was not simply dropped.
    EXPECT_FALSE(hasColourNear(sheet, 8 + 192, 0, sheet.width, sheet.height, kLabel));
    EXPECT_TRUE(hasColourNear(sheet, 8, 8 + 256, 8 + 192, sheet.height, kLabel));
}

}  // namespace
}  // namespace desktop
