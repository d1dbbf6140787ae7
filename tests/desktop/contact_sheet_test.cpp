/*
 * Builds contact sheets from plain or patterned pictures and checks single pixels and small areas
 * of the result. The expected positions are worked out by hand from the sheet's margins, cell size
 * and label band, so a change to the layout has to be repeated in these sums. The shots are 768 x
 * 1024, which gives thumbnails of 192 x 256.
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

// The match is exact, with no tolerance. x1 and y1 are exclusive, and the area is not clipped, so
// callers keep it inside the image.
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
        shots.push_back({"shot-" + std::to_string(i), filled(768, 1024, i == 4 ? kBlue : kRed)});
    }
    const engine::Image sheet = makeContactSheet(shots);
    // Quarter-size thumbnails, two rows.
    EXPECT_EQ(sheet.width, 4 * (192 + 8) + 8);
    // A row takes 256 for the picture and 14 + 8 + 8 below it, 286 in all, so two rows and the top
    // margin make 580. Five shots at four a row need the second one.
    EXPECT_EQ(sheet.height, 2 * (256 + 14 + 8 + 8) + 8);
    EXPECT_EQ(sheet.pixel(8 + 96, 8 + 128), kRed);
    // Columns start 200 apart (192 + 8), so the middle of the fourth thumbnail is at x = 8 + 600 +
    // 96 = 704.
    EXPECT_EQ(sheet.pixel(8 + 3 * 200 + 96, 8 + 128), kRed);
    const int secondRow = 8 + 256 + 14 + 8 + 8;
    EXPECT_EQ(sheet.pixel(8 + 96, secondRow + 128), kBlue);
    // The fifth cell's neighbour stays empty.
    EXPECT_NE(sheet.pixel(8 + 200 + 96, secondRow + 128), kBlue);
    EXPECT_TRUE(hasColourNear(sheet, 8, 8 + 256, 8 + 192, 8 + 256 + 22, kLabel));
    // The second cell of the second row has no shot, so its label band must be empty too.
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
    const engine::Image sheet = makeContactSheet({{"s", stripes}});
    // Each thumbnail pixel covers 4 x 4 shot pixels, two columns of 100 and two of 200, whose mean
    // is 150. Taking one sample instead would give 100 or 200.
    EXPECT_EQ(sheet.pixel(50, 50), (engine::Color4B{150, 150, 150, 255}));
}

TEST(ContactSheet, ASheetOfThumbnailsIsTheSheetOfTheShots) {
    engine::Image shot(768, 1024);
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 768; ++x) {
            // Colours and alpha all vary across the shot, so a second scaling or a lost channel
            // would show in the byte comparison below.
            shot.setPixel(x, y,
                          {static_cast<std::uint8_t>(x % 251), static_cast<std::uint8_t>(y % 241),
                           static_cast<std::uint8_t>((x + y) % 239),
                           static_cast<std::uint8_t>(x * 255 / 767)});
        }
    }
    const engine::Image thumbnail = thumbnailOf(shot);
    EXPECT_EQ(thumbnail.width, 192);
    EXPECT_EQ(thumbnail.height, 256);
    EXPECT_EQ(makeContactSheet({{"s", thumbnail}}).rgba, makeContactSheet({{"s", shot}}).rgba);
}

TEST(ContactSheet, FitsLongNamesIntoTheCell) {
    const std::string longName(64, 'W');
    const engine::Image sheet = makeContactSheet({{longName, filled(768, 1024, kRed)}});
    EXPECT_FALSE(hasColourNear(sheet, 8 + 192, 0, sheet.width, sheet.height, kLabel));
    // Without this check a sheet that drew no label at all would pass the one above.
    EXPECT_TRUE(hasColourNear(sheet, 8, 8 + 256, 8 + 192, sheet.height, kLabel));
}

}  // namespace
}  // namespace desktop
