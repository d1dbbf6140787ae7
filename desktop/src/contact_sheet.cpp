/*
 * Shrinks pictures and lays them out in a labelled grid. thumbnailOf flattens a picture onto the
 * sheet's background colour and then reduces it. makeContactSheet does that for the whole list
 * first, because the tallest thumbnail sets the height of every row, and then places picture and
 * name cell by cell. A thumbnail passed in again is already opaque and small enough, so it comes
 * out unchanged.
 */
#include "contact_sheet.h"

#include <stb_image_resize.h>

#include <algorithm>
#include <cstdint>

#include "bitmap_font.h"

namespace desktop {
namespace {

constexpr int kPadding = 8;
constexpr engine::Color4B kBackground{40, 40, 48, 255};
constexpr engine::Color4B kLabelColour{240, 240, 240, 255};

// The smaller ratio wins and 1.0 caps it. In a 192x256 box a 768x512 picture has ratios 0.25 and
// 0.5, so it becomes 192x128. A very thin picture would round down to nothing, hence the minimum
// of 1: 2x4096 becomes 1x256. The picture's sides must not be zero, which thumbnailOf checks
// first.
engine::PictureSize thumbnailSize(const engine::Image& picture, const SheetLayout& layout) {
    const double scale = std::min({1.0, static_cast<double>(layout.thumbnailWidth) / picture.width,
                                   static_cast<double>(layout.thumbnailHeight) / picture.height});
    return {std::max(1, static_cast<int>(picture.width * scale)),
            std::max(1, static_cast<int>(picture.height * scale))};
}

/// Opaque, so that shrinking it averages what the eye sees of it on the sheet.
engine::Image overBackground(const engine::Image& picture) {
    engine::Image opaque = picture;
    for (std::size_t at = 0; at < opaque.rgba.size(); at += 4) {
        const unsigned alpha = opaque.rgba[at + 3];
        const std::uint8_t background[3] = {kBackground.r, kBackground.g, kBackground.b};
        for (std::size_t channel = 0; channel < 3; ++channel) {
            // A blend weighted by alpha; adding 127 before dividing by 255 rounds to the nearest
            // value. A channel of 255 at alpha 128 over a background of 40 gives 32640 + 5080 =
            // 37720, which becomes 148.
            const unsigned mixed =
                opaque.rgba[at + channel] * alpha + background[channel] * (255 - alpha);
            opaque.rgba[at + channel] = static_cast<std::uint8_t>((mixed + 127) / 255);
        }
        opaque.rgba[at + 3] = 255;
    }
    return opaque;
}

void fill(engine::Image& image, engine::Color4B colour) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.setPixel(x, y, colour);
        }
    }
}

// Does no clipping of its own: makeContactSheet sizes the sheet so that each thumbnail lies inside
// its cell.
void paste(engine::Image& sheet, const engine::Image& thumbnail, int left, int top) {
    for (int y = 0; y < thumbnail.height; ++y) {
        for (int x = 0; x < thumbnail.width; ++x) {
            sheet.setPixel(left + x, top + y, thumbnail.pixel(x, y));
        }
    }
}

/// Twice the font size when every name fits a thumbnail's width at it, else the font size.
int labelScale(const std::vector<LabelledShot>& shots, const SheetLayout& layout) {
    // A single name that is too long at double size puts the whole sheet at scale 1, so that
    // labels do not differ in size.
    for (const LabelledShot& shot : shots) {
        if (textWidth(shot.name) * 2 > layout.thumbnailWidth) {
            return 1;
        }
    }
    return 2;
}

/// The name, cut to fit the thumbnail's width.
std::string fitted(const std::string& name, int width) {
    if (textWidth(name) <= width) {
        return name;
    }
    std::string text = name;
    // The dots are measured together with the text, so the result fits with them. If not even the
    // dots fit, the loop stops at the empty text and ".." is returned.
    while (!text.empty() && textWidth(text + "..") > width) {
        text.pop_back();
    }
    return text + "..";
}

}  // namespace

engine::Image thumbnailOf(const engine::Image& picture, const SheetLayout& layout) {
    if (picture.empty()) {
        return {};
    }
    const engine::PictureSize size = thumbnailSize(picture, layout);
    engine::Image opaque = overBackground(picture);
    if (size.width == picture.width && size.height == picture.height) {
        return opaque;
    }
    // A box filter: each thumbnail pixel is the area average of the pixels under it.
    engine::Image thumbnail(size.width, size.height);
    // Strides of 0 mean tightly packed rows. Alpha is 255 everywhere by now, so it is averaged as
    // a plain fourth channel. A result of 0 means the resize failed, and the caller gets an empty
    // image.
    if (!stbir_resize_uint8_generic(opaque.rgba.data(), opaque.width, opaque.height, 0,
                                    thumbnail.rgba.data(), size.width, size.height, 0, 4,
                                    STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX,
                                    STBIR_COLORSPACE_LINEAR, nullptr)) {
        return {};
    }
    return thumbnail;
}

engine::Image makeContactSheet(const std::vector<LabelledShot>& shots, const SheetLayout& layout) {
    if (shots.empty()) {
        return {};
    }
    std::vector<engine::Image> thumbnails;
    int rowHeight = 0;
    for (const LabelledShot& shot : shots) {
        thumbnails.push_back(thumbnailOf(shot.image, layout));
        rowHeight = std::max(rowHeight, thumbnails.back().height);
    }
    const int scale = labelScale(shots, layout);
    // Room for the tallest thumbnail, the label and two paddings: 256 + 10 * 2 + 16 = 292 at scale
    // 2.
    rowHeight += kTextHeight * scale + 2 * kPadding;
    const int count = static_cast<int>(shots.size());
    // A short list narrows the sheet to its own length. layout.columns must be at least 1, since
    // the row count and the cell positions divide by it.
    const int columns = std::min(count, layout.columns);
    // Rounds up so that a partly filled last row counts: 9 shots in 4 columns give (9 + 3) / 4 =
    // 3.
    const int rows = (count + columns - 1) / columns;
    const int cellWidth = layout.thumbnailWidth + kPadding;

    // Each cell carries its padding on one side only, so one more closes the far edge: four
    // columns of 192 give 4 * 200 + 8 = 808.
    engine::Image sheet(columns * cellWidth + kPadding, rows * rowHeight + kPadding);
    fill(sheet, kBackground);
    for (int i = 0; i < count; ++i) {
        const engine::Image& thumbnail = thumbnails[static_cast<std::size_t>(i)];
        const int left = kPadding + (i % columns) * cellWidth;
        const int top = kPadding + (i / columns) * rowHeight;
        paste(sheet, thumbnail, left + (layout.thumbnailWidth - thumbnail.width) / 2, top);
        // fitted() measures in unscaled font pixels, so the width is divided by the scale: 192 at
        // scale 2 leaves 96.
        const std::string label =
            fitted(shots[static_cast<std::size_t>(i)].name, layout.thumbnailWidth / scale);
        // Placed under this thumbnail's own height and not the row's, so the name stays close to a
        // short picture.
        drawText(sheet, left + (layout.thumbnailWidth - textWidth(label) * scale) / 2,
                 top + thumbnail.height + kPadding / 2, label, scale, kLabelColour);
    }
    return sheet;
}

}  // namespace desktop
