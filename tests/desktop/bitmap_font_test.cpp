#include "bitmap_font.h"

#include <gtest/gtest.h>

#include <string>

namespace desktop {
namespace {

constexpr engine::Color4B kInk{255, 255, 255, 255};

engine::Image drawn(const std::string& text, int scale) {
    engine::Image image(200, 40);
    drawText(image, 2, 2, text, scale, kInk);
    return image;
}

int inked(const engine::Image& image) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            count += image.pixel(x, y) == kInk;
        }
    }
    return count;
}

// The font has printable ASCII only: any other byte, a line break or a letter of another
// alphabet in a shot's name, is drawn as a question mark, never looked up in the font's tables.
TEST(BitmapFont, ABytePastPrintableAsciiIsDrawnAsAQuestionMark) {
    for (const std::string text : {"\n", "\x01", "\x7f", "\xc3\xa9"}) {
        EXPECT_EQ(drawn("a" + text + "b", 1).rgba,
                  drawn("a" + std::string(text.size(), '?') + "b", 1).rgba);
        EXPECT_EQ(textWidth(text), textWidth(std::string(text.size(), '?')));
    }
}

TEST(BitmapFont, EachFontPixelIsAScaleByScaleBlock) {
    EXPECT_GT(inked(drawn("Shot 1", 1)), 0);
    EXPECT_EQ(inked(drawn("Shot 1", 3)), 9 * inked(drawn("Shot 1", 1)));
    EXPECT_EQ(textWidth(""), 0);
    EXPECT_LT(textWidth("ii"), textWidth("WW"));
}

TEST(BitmapFont, TextPastTheImageIsCut) {
    engine::Image image(10, 10);
    drawText(image, -2, 3, "WWWWWWWWWW", 4, kInk);
    EXPECT_GT(inked(image), 0);
}

}  // namespace
}  // namespace desktop
