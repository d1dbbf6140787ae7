#include "bitmap_font.h"

#include <stb_easy_font.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {
namespace {

/// One corner of a quad as stb_easy_font_print writes it.
struct Corner {
    float x, y, z;
    std::uint8_t colour[4];
};
static_assert(sizeof(Corner) == 16);

/// The most quads any character is made of.
constexpr std::size_t kMostQuadsAGlyph = 11;

/// The font knows printable ASCII only, and indexes its tables by the byte.
std::string printable(std::string_view text) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
    return line;
}

void fillBlock(engine::Image& image, int x0, int y0, int x1, int y1, engine::Color4B color) {
    for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) {
            image.setPixel(x, y, color);
        }
    }
}

}  // namespace

int textWidth(std::string_view text) {
    std::string line = printable(text);
    return stb_easy_font_width(line.data());
}

void drawText(engine::Image& image, int x, int y, std::string_view text, int scale,
              engine::Color4B color) {
    std::string line = printable(text);
    std::vector<Corner> corners(line.size() * kMostQuadsAGlyph * 4);
    const int quads = stb_easy_font_print(0, 0, line.data(), nullptr, corners.data(),
                                          static_cast<int>(corners.size() * sizeof(Corner)));
    const auto at = [scale](float font) { return static_cast<int>(std::lround(font)) * scale; };
    for (std::size_t quad = 0; quad < static_cast<std::size_t>(quads); ++quad) {
        // Corners run top-left, top-right, bottom-right, bottom-left.
        const Corner& topLeft = corners[quad * 4];
        const Corner& bottomRight = corners[quad * 4 + 2];
        fillBlock(image, x + at(topLeft.x), y + at(topLeft.y), x + at(bottomRight.x),
                  y + at(bottomRight.y), color);
    }
}

}  // namespace desktop
