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
int pageSideFor(GLint maxTextureSize) {
    return std::min(kPageSide, maxTextureSize);
}

/// One of the picture's edges, a row or a column of `count` pixels from `first`, `step` bytes
/// apart, into `edge`: a row with its end pixels repeated either side, a column as it is.
void gatherEdge(const std::uint8_t* first, int count, std::size_t step, bool repeatEnds,
                std::vector<std::uint8_t>& edge) {
    const int ends = repeatEnds ? kBorder : 0;
    edge.resize(static_cast<std::size_t>(count + 2 * ends) * 4);
    std::uint8_t* to = edge.data() + static_cast<std::size_t>(ends) * 4;
    for (int i = 0; i < count; ++i, to += 4) {
        std::memcpy(to, first + static_cast<std::size_t>(i) * step, 4);
    }
    if (repeatEnds) {
        std::memcpy(edge.data(), edge.data() + 4, 4);
        std::memcpy(to, to - 4, 4);
    }
}

/// Uploads the premultiplied picture at (x, y) inside its border: its pixels straight from
/// where they lie, then its first and last rows and its first and last columns repeated around
/// it, so that no copy of the whole picture is made.
void uploadWithBorder(int x, int y, int width, int height, const std::uint8_t* premultiplied,
                      std::vector<std::uint8_t>& edge) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    glTexSubImage2D(GL_TEXTURE_2D, 0, x + kBorder, y + kBorder, width, height, GL_RGBA,
                    GL_UNSIGNED_BYTE, premultiplied);
    const std::uint8_t* lastRow = premultiplied + rowBytes * static_cast<std::size_t>(height - 1);
    gatherEdge(premultiplied, width, 4, true, edge);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width + 2 * kBorder, kBorder, GL_RGBA, GL_UNSIGNED_BYTE,
                    edge.data());
    gatherEdge(lastRow, width, 4, true, edge);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + kBorder + height, width + 2 * kBorder, kBorder,
                    GL_RGBA, GL_UNSIGNED_BYTE, edge.data());
    gatherEdge(premultiplied, height, rowBytes, false, edge);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + kBorder, kBorder, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    edge.data());
    gatherEdge(premultiplied + rowBytes - 4, height, rowBytes, false, edge);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x + kBorder + width, y + kBorder, kBorder, height, GL_RGBA,
                    GL_UNSIGNED_BYTE, edge.data());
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
    cache.bindTexture(place.page->name);
    uploadWithBorder(place.x, place.y, width, height, premultipliedRgba, state->uploadRows);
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
