/*
 * Shrinks screenshots to thumbnails of one width and lays them out in a grid with a name under
 * each. makeContactSheet first settles one label scale and one row height for the whole sheet,
 * then paints the background and fills the cells in order. Thumbnail pixels are blended with the
 * background and come out opaque, so a shot that is already a thumbnail passes through a second
 * time unchanged.
 */
#include "contact_sheet.h"

#include <algorithm>

#include "bitmap_font.h"

namespace desktop {
namespace {

constexpr int kPadding = 8;
constexpr engine::Color4B kBackground{40, 40, 48, 255};
constexpr engine::Color4B kLabelColour{240, 240, 240, 255};

// Scales the height by the same factor as the width: a 768 x 1024 shot gives 1024 * 192 / 768 =
// 256. A very wide shot still gets one row; an empty one gets 0, which leaves only its label in
// the cell.
int thumbnailHeight(const engine::Image& image) {
    return image.empty() ? 0
                         : std::max(1, image.height * kThumbnailWidth / std::max(1, image.width));
}

/// The area average of the source pixels under one thumbnail pixel, laid over the background.
engine::Color4B averageOver(const engine::Image& source, int x0, int y0, int x1, int y1) {
    // The box must hold at least one pixel, since count is a divisor below. With 32-bit unsigned,
    // the sums fit for boxes of up to 66051 pixels.
    unsigned r = 0, g = 0, b = 0, a = 0, count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const engine::Color4B p = source.pixel(x, y);
            // Colours are weighted by their alpha, so a fully transparent pixel adds nothing
            // whatever colour it stores.
            r += p.r * p.a;
            g += p.g * p.a;
            b += p.b * p.a;
            a += p.a;
            ++count;
        }
    }
    const auto over = [&](unsigned premultiplied, std::uint8_t background) {
        // 255 * count - a is the coverage the source leaves open, filled with the background. One
        // pixel of red 200 at alpha 128 over 40 gives (25600 + 40 * 127) / 255 = 120.
        const unsigned value = (premultiplied + background * (255 * count - a)) / (255 * count);
        return static_cast<std::uint8_t>(std::min(255u, value));
    };
    return {over(r, kBackground.r), over(g, kBackground.g), over(b, kBackground.b), 255};
}

void drawThumbnail(engine::Image& sheet, const engine::Image& shot, int left, int top) {
    const int height = thumbnailHeight(shot);
    for (int y = 0; y < height; ++y) {
        const int y0 = y * shot.height / height;
        const int y1 = std::max(y0 + 1, (y + 1) * shot.height / height);
        for (int x = 0; x < kThumbnailWidth; ++x) {
            const int x0 = x * shot.width / kThumbnailWidth;
            // Keeps the box at least one pixel wide when the shot is narrower than the thumbnail.
            // From 768 pixels, x = 1 averages columns 4 to 7; from 96 pixels, x = 0 and x = 1 both
            // read column 0.
            const int x1 = std::max(x0 + 1, (x + 1) * shot.width / kThumbnailWidth);
            sheet.setPixel(left + x, top + y, averageOver(shot, x0, y0, x1, y1));
        }
    }
}

/// Twice the font size when every name fits a thumbnail's width at it, else the font size.
int labelScale(const std::vector<LabelledShot>& shots) {
    for (const LabelledShot& shot : shots) {
        // At double size a character takes 12 pixels, so 16 characters just fill 192; a single
        // name of 17 puts the whole sheet at scale 1.
        if (static_cast<int>(shot.name.size()) * kGlyphAdvance * 2 > kThumbnailWidth) {
            return 1;
        }
    }
    return 2;
}

/// The name, cut to fit the thumbnail's width.
void drawLabel(engine::Image& sheet, const std::string& name, int scale, int left, int top) {
    const std::size_t fitting = static_cast<std::size_t>(kThumbnailWidth / (kGlyphAdvance * scale));
    // At scale 1, 192 / 6 = 32 characters fit, and a longer name keeps its first 30 plus two dots.
    // Nothing is cut at scale 2, because labelScale has checked every name.
    const std::string text = name.size() <= fitting ? name : name.substr(0, fitting - 2) + "..";
    drawText(sheet, left, top, text, scale, kLabelColour);
}

}  // namespace

engine::Image thumbnailOf(const engine::Image& shot) {
    if (shot.empty()) {
        return {};
    }
    engine::Image thumbnail(kThumbnailWidth, thumbnailHeight(shot));
    drawThumbnail(thumbnail, shot, 0, 0);
    return thumbnail;
}

engine::Image makeContactSheet(const std::vector<LabelledShot>& shots) {
    if (shots.empty()) {
        return {};
    }
    const int scale = labelScale(shots);
    const int labelHeight = kGlyphHeight * scale + kPadding;
    int rowHeight = 0;
    for (const LabelledShot& shot : shots) {
        rowHeight = std::max(rowHeight, thumbnailHeight(shot.image));
    }
    // The tallest thumbnail sets the height of all rows, so cells can be placed by index alone.
    rowHeight += labelHeight + kPadding;
    const int count = static_cast<int>(shots.size());
    const int columns = std::min(count, kContactSheetColumns);
    // Rounds up so that a partly filled last row counts: 5 shots in 4 columns give (5 + 3) / 4 =
    // 2.
    const int rows = (count + columns - 1) / columns;
    const int cellWidth = kThumbnailWidth + kPadding;

    engine::Image sheet(columns * cellWidth + kPadding, rows * rowHeight + kPadding);
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            sheet.setPixel(x, y, kBackground);
        }
    }
    for (int i = 0; i < count; ++i) {
        const LabelledShot& shot = shots[static_cast<std::size_t>(i)];
        const int left = kPadding + (i % columns) * cellWidth;
        const int top = kPadding + (i / columns) * rowHeight;
        if (!shot.image.empty()) {
            drawThumbnail(sheet, shot.image, left, top);
        }
        // The label follows its own thumbnail's height, not the row's, so it sits right under a
        // short shot too.
        drawLabel(sheet, shot.name, scale, left, top + thumbnailHeight(shot.image) + kPadding / 2);
    }
    return sheet;
}

}  // namespace desktop
