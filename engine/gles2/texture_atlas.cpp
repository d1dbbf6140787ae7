#include "texture_atlas.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "device_texture.h"

namespace engine {
namespace {

/// Pages are this wide and high, or the device's largest texture if that is smaller.
constexpr GLint kPageSide = 2048;
/// A picture with its border may take up to this share of a page's side.
constexpr int kLargestShareOfSide = 2;
constexpr int kBorder = 1;

int pageSideFor(GLint maxTextureSize) {
    return std::min(kPageSide, maxTextureSize);
}

/// The picture with a border of its edge pixels repeated all round.
std::vector<std::uint8_t> withBorder(int width, int height, const std::uint8_t* rgba) {
    const int paddedWidth = width + 2 * kBorder;
    const int paddedHeight = height + 2 * kBorder;
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(paddedWidth) * paddedHeight * 4);
    for (int y = 0; y < paddedHeight; ++y) {
        const int sourceY = std::clamp(y - kBorder, 0, height - 1);
        const std::uint8_t* source = rgba + static_cast<std::size_t>(sourceY) * width * 4;
        std::uint8_t* row = padded.data() + static_cast<std::size_t>(y) * paddedWidth * 4;
        std::memcpy(row, source, 4);
        std::memcpy(row + kBorder * 4, source, static_cast<std::size_t>(width) * 4);
        std::memcpy(row + static_cast<std::size_t>(kBorder + width) * 4,
                    source + static_cast<std::size_t>(width - 1) * 4, 4);
    }
    return padded;
}

/// Room for `width` x `height` on the page's top shelf, or on a new shelf above it.
std::optional<AtlasPlace> roomOn(const std::shared_ptr<AtlasPage>& page, int width, int height) {
    AtlasPage& p = *page;
    if (p.cursorX + width > p.side) {
        p.shelfY += p.shelfHeight;
        p.cursorX = 0;
        p.shelfHeight = 0;
    }
    if (p.cursorX + width > p.side || p.shelfY + std::max(p.shelfHeight, height) > p.side) {
        return std::nullopt;
    }
    AtlasPlace place{page, p.cursorX, p.shelfY};
    p.cursorX += width;
    p.shelfHeight = std::max(p.shelfHeight, height);
    return place;
}

std::shared_ptr<AtlasPage> newPage(const std::shared_ptr<DeviceState>& state, GlStateCache& cache,
                                   int side) {
    // Undefined until pictures are packed: only packed places and their borders are sampled.
    const GLuint name = createClampedTexture(cache, side, side, nullptr);
    if (name == 0) {
        return nullptr;
    }
    return std::make_shared<AtlasPage>(state, name, side);
}

}  // namespace

AtlasPage::AtlasPage(std::shared_ptr<DeviceState> owner, GLuint textureName, int pageSide)
    : state(std::move(owner)), generation(state->generation), name(textureName), side(pageSide) {}

AtlasPage::~AtlasPage() {
    if (state->owns(generation)) {
        state->texturesToDelete.push_back(name);
    }
}

bool fitsAtlas(int width, int height, GLint maxTextureSize) {
    const int largest = pageSideFor(maxTextureSize) / kLargestShareOfSide;
    return width + 2 * kBorder <= largest && height + 2 * kBorder <= largest;
}

std::optional<AtlasPlace> packIntoAtlas(const std::shared_ptr<DeviceState>& state,
                                        GlStateCache& cache, GLint maxTextureSize, int width,
                                        int height, const std::uint8_t* premultipliedRgba) {
    const int paddedWidth = width + 2 * kBorder;
    const int paddedHeight = height + 2 * kBorder;
    std::shared_ptr<AtlasPage> page = state->openAtlasPage.lock();
    if (page && page->generation != state->generation) {
        page.reset();
    }
    std::optional<AtlasPlace> place;
    if (page) {
        place = roomOn(page, paddedWidth, paddedHeight);
    }
    if (!place) {
        page = newPage(state, cache, pageSideFor(maxTextureSize));
        if (!page) {
            return std::nullopt;
        }
        state->openAtlasPage = page;
        place = roomOn(page, paddedWidth, paddedHeight);
        if (!place) {
            return std::nullopt;
        }
    }
    const std::vector<std::uint8_t> padded = withBorder(width, height, premultipliedRgba);
    cache.bindTexture(page->name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, paddedWidth, paddedHeight, GL_RGBA,
                    GL_UNSIGNED_BYTE, padded.data());
    return place;
}

}  // namespace engine
