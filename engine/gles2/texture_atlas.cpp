#include "texture_atlas.h"

#include <algorithm>
#include <cstring>

#include <stb_rect_pack.h>

#include "device_texture.h"

namespace engine {
namespace {

/// Pages are at most this wide and high, or the device's largest texture if that is smaller.
constexpr GLint kPageSide = 2048;
/// A picture with its border may take up to this share of a page's side.
constexpr int kLargestShareOfSide = 2;
constexpr int kBorder = 1;
/// The upload rows are reused from one upload to the next up to this size, sparing the
/// allocation and the fresh memory's page faults at each picture; a larger picture's are freed
/// after it.
constexpr std::size_t kReusedUploadBytes = std::size_t{1} << 20;

int pageSideFor(GLint maxTextureSize) {
    return std::min(kPageSide, maxTextureSize);
}

/// Copies the premultiplied picture into `padded` with its border: each row with its edge pixels
/// repeated either side, its first and last rows repeated below and above it.
void copyWithBorder(int width, int height, const std::uint8_t* premultiplied,
                    std::vector<std::uint8_t>& padded) {
    const std::size_t rowBytes = static_cast<std::size_t>(width + 2 * kBorder) * 4;
    const std::size_t pictureRowBytes = static_cast<std::size_t>(width) * 4;
    const int rows = height + 2 * kBorder;
    padded.resize(rowBytes * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y) {
        const int sourceY = std::clamp(y - kBorder, 0, height - 1);
        std::uint8_t* row = padded.data() + static_cast<std::size_t>(y) * rowBytes;
        std::memcpy(row + kBorder * 4,
                    premultiplied + static_cast<std::size_t>(sourceY) * pictureRowBytes,
                    pictureRowBytes);
        std::memcpy(row, row + kBorder * 4, 4);
        std::memcpy(row + static_cast<std::size_t>(kBorder + width) * 4,
                    row + static_cast<std::size_t>(width) * 4, 4);
    }
}

std::shared_ptr<AtlasPage> newPage(const std::shared_ptr<DeviceState>& state, int width,
                                   int height) {
    // Its texture is made when its first picture is filled in, as the pictures' decoding ends,
    // so that a page's memory and the pixels that will fill it are held together only briefly.
    return std::make_shared<AtlasPage>(state, 0, width, height);
}

}  // namespace

struct Skyline::Packer {
    Packer(int width, int height) : nodes(static_cast<std::size_t>(std::max(width, 1))) {
        // A node a column: the packer never runs out of them.
        stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
    }
    stbrp_context context{};
    std::vector<stbrp_node> nodes;
};

Skyline::Skyline(int areaWidth, int areaHeight)
    : packer_(std::make_unique<Packer>(areaWidth, areaHeight)) {}

Skyline::~Skyline() = default;
Skyline::Skyline(Skyline&& other) noexcept = default;
Skyline& Skyline::operator=(Skyline&& other) noexcept = default;

std::optional<std::pair<int, int>> Skyline::place(int blockWidth, int blockHeight) {
    stbrp_rect block{};
    block.w = blockWidth;
    block.h = blockHeight;
    if (stbrp_pack_rects(&packer_->context, &block, 1) == 0) {
        return std::nullopt;
    }
    usedHeight_ = std::max(usedHeight_, block.y + blockHeight);
    return std::pair{block.x, block.y};
}

void Skyline::limitHeight(int areaHeight) {
    packer_->context.height = areaHeight;
}

AtlasPage::AtlasPage(std::shared_ptr<DeviceState> owner, GLuint textureName, int pageWidth,
                     int pageHeight)
    : state(std::move(owner)),
      generation(state->generation),
      serial(++state->lastPageSerial),
      name(textureName),
      width(pageWidth),
      height(pageHeight) {}

AtlasPage::~AtlasPage() {
    if (name != 0 && state->owns(generation)) {
        state->texturesToDelete.push_back(name);
    }
}

bool fitsAtlas(int width, int height, GLint maxTextureSize) {
    const int largest = pageSideFor(maxTextureSize) / kLargestShareOfSide;
    return width + 2 * kBorder <= largest && height + 2 * kBorder <= largest;
}

std::vector<std::optional<AtlasPlace>> placeSideBySide(const std::shared_ptr<DeviceState>& state,
                                                       GLint maxTextureSize,
                                                       const std::vector<PictureExtent>& sizes) {
    std::vector<std::optional<AtlasPlace>> places(sizes.size());
    std::shared_ptr<AtlasPage> open = state->openAtlasPage.lock();
    if (open && open->generation != state->generation) {
        open.reset();
    }
    std::size_t i = 0;
    for (; open && i < sizes.size(); ++i) {
        const std::optional<std::pair<int, int>> corner =
            open->room.place(sizes[i].width + 2 * kBorder, sizes[i].height + 2 * kBorder);
        if (!corner) {
            break;
        }
        places[i] = AtlasPlace{open, corner->first, corner->second};
    }
    // The rest are laid out first, so that each new page is made only as high as its pictures
    // need: a driver may clear a texture's whole memory when it is made.
    struct Layout {
        Skyline room;
        std::vector<std::size_t> pictures;
        std::vector<std::pair<int, int>> corners;
    };
    const int side = pageSideFor(maxTextureSize);
    std::vector<Layout> layouts;
    for (; i < sizes.size(); ++i) {
        const int width = sizes[i].width + 2 * kBorder;
        const int height = sizes[i].height + 2 * kBorder;
        std::optional<std::pair<int, int>> corner;
        if (!layouts.empty()) {
            corner = layouts.back().room.place(width, height);
        }
        if (!corner) {
            layouts.push_back({Skyline(side, side), {}, {}});
            corner = layouts.back().room.place(width, height);
        }
        layouts.back().pictures.push_back(i);
        layouts.back().corners.push_back(*corner);
    }
    for (Layout& layout : layouts) {
        const int height = layout.room.usedHeight();
        const std::shared_ptr<AtlasPage> page = newPage(state, side, height);
        // The room left below its top takes later pictures that fit there.
        layout.room.limitHeight(height);
        page->room = std::move(layout.room);
        state->openAtlasPage = page;
        for (std::size_t k = 0; k < layout.pictures.size(); ++k) {
            places[layout.pictures[k]] =
                AtlasPlace{page, layout.corners[k].first, layout.corners[k].second};
        }
    }
    return places;
}

bool fillAtlasPlace(const std::shared_ptr<DeviceState>& state, GlStateCache& cache,
                    const AtlasPlace& place, int width, int height,
                    const std::uint8_t* premultipliedRgba) {
    AtlasPage& page = *place.page;
    if (page.name == 0) {
        // Undefined until pictures are filled in: only their places and borders are sampled.
        page.name = createClampedTexture(cache, page.width, page.height, nullptr);
        if (page.name == 0) {
            return false;
        }
    }
    // One upload of the bordered copy: a driver may copy a page that earlier frames still read
    // at each upload into it.
    std::vector<std::uint8_t>& rows = state->uploadRows;
    copyWithBorder(width, height, premultipliedRgba, rows);
    cache.bindTexture(place.page->name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, width + 2 * kBorder, height + 2 * kBorder,
                    GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    if (rows.capacity() > kReusedUploadBytes) {
        std::vector<std::uint8_t>().swap(rows);
    }
    return true;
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
    std::optional<std::pair<int, int>> corner;
    if (page) {
        corner = page->room.place(paddedWidth, paddedHeight);
    }
    if (!corner) {
        const int side = pageSideFor(maxTextureSize);
        page = newPage(state, side, side);
        page->room = Skyline(side, side);
        state->openAtlasPage = page;
        corner = page->room.place(paddedWidth, paddedHeight);
        if (!corner) {
            return std::nullopt;
        }
    }
    const AtlasPlace place{page, corner->first, corner->second};
    if (!fillAtlasPlace(state, cache, place, width, height, premultipliedRgba)) {
        return std::nullopt;
    }
    return place;
}

}  // namespace engine
