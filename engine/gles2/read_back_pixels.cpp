/*
 * Builds a render target's pixels from a clear colour and rectangles laid over it. Adding a
 * rectangle makes a new value that shares the earlier ones, so existing holders see no change.
 * Both full-size outputs fill the background first and then copy the parts oldest first, so newer
 * pixels replace older ones. Parts must lie inside width by height, as the copies do no clipping.
 */
#include "read_back_pixels.h"

#include <cstring>

#include "premultiplied_pixels.h"

namespace engine {
namespace {

/// `count` pixels of one colour from `to` on.
void fill(std::uint8_t* to, std::size_t count, Color4B colour) {
    const std::uint8_t bytes[4] = {colour.r, colour.g, colour.b, colour.a};
    for (std::size_t i = 0; i < count; ++i, to += 4) {
        std::memcpy(to, bytes, 4);
    }
}

/// The clear colour as GL keeps it (premultiplied) and a read-back turns it straight again.
Color4B clearAsReadBack(Color4B clear) {
    // Going through the 8-bit premultiplied form gives the background the same rounding as pixels
    // that were really read back.
    const Color4B held = premultiply(clear);
    const std::uint8_t heldBytes[4] = {held.r, held.g, held.b, held.a};
    std::uint8_t straight[4];
    unpremultiplyRow(heldBytes, straight, 1);
    return {straight[0], straight[1], straight[2], straight[3]};
}

// Shared edges count as covered, so a rectangle covers one equal to itself.
bool covers(const ReadBackPixels::Part& outer, const ReadBackPixels::Part& inner) {
    return outer.x <= inner.x && outer.y <= inner.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

ReadBackPixels ReadBackPixels::with(std::shared_ptr<const Part> part) const {
    // A part without pixels must not push out the parts its rectangle covers.
    if (part->pixels.empty()) {
        return *this;
    }
    ReadBackPixels next{width, height, clear, {}};
    for (const std::shared_ptr<const Part>& earlier : parts) {
        // Repeated reads of one rectangle thus leave a single part. A partly covered part stays
        // whole, because its uncovered pixels still show.
        if (!covers(*part, *earlier)) {
            next.parts.push_back(earlier);
        }
    }
    // Last in the list means on top; moved only now because the loop still reads it.
    next.parts.push_back(std::move(part));
    return next;
}

Image ReadBackPixels::uprightImage() const {
    Image image(width, height);
    // A new image is transparent already.
    if (const Color4B background = clearAsReadBack(clear); background != Color4B{0, 0, 0, 0}) {
        fill(image.rgba.data(), image.rgba.size() / 4, background);
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (const std::shared_ptr<const Part>& part : parts) {
        const std::size_t partRowBytes = static_cast<std::size_t>(part->width) * 4;
        for (int row = 0; row < part->height; ++row) {
            // With height 100 and a part at y 10, its row 0 lands in image row 89.
            const int upright = height - 1 - (part->y + row);
            unpremultiplyRow(part->pixels.data() + static_cast<std::size_t>(row) * partRowBytes,
                             image.rgba.data() + static_cast<std::size_t>(upright) * rowBytes +
                                 static_cast<std::size_t>(part->x) * 4,
                             part->width);
        }
    }
    return image;
}

std::vector<std::uint8_t> ReadBackPixels::allPixels() const {
    std::vector<std::uint8_t> all(static_cast<std::size_t>(width) * height * 4);
    // A new buffer is transparent already.
    if (const Color4B held = premultiply(clear); held != Color4B{0, 0, 0, 0}) {
        fill(all.data(), all.size() / 4, held);
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (const std::shared_ptr<const Part>& part : parts) {
        const std::size_t partRowBytes = static_cast<std::size_t>(part->width) * 4;
        for (int row = 0; row < part->height; ++row) {
            // No flip and no alpha conversion here: part and result both use GL's row order and
            // premultiplied colours.
            std::memcpy(all.data() + static_cast<std::size_t>(part->y + row) * rowBytes +
                            static_cast<std::size_t>(part->x) * 4,
                        part->pixels.data() + static_cast<std::size_t>(row) * partRowBytes,
                        partRowBytes);
        }
    }
    return all;
}

}  // namespace engine
