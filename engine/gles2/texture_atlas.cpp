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
/// A page's texture grows by whole bands of rows, so that pictures coming one at a time do not
/// copy it at each.
constexpr int kRowsGrownTogether = 256;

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

/// Copies `width` x `height` pixels at (sourceX, sourceY) of texture `source` to (targetX,
/// targetY) of texture `target` on the device, reading the source through a framebuffer of its
/// own; false when the source cannot be read so.
bool copyOnDevice(GlStateCache& cache, GLuint source, std::pair<int, int> sourceCorner,
                  GLuint target, std::pair<int, int> targetCorner, int width, int height) {
    const GLuint bound = cache.framebuffer();
    GLuint reading = 0;
    glGenFramebuffers(1, &reading);
    cache.bindFramebuffer(reading);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source, 0);
    const bool readable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (readable) {
        cache.bindTexture(target);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, targetCorner.first, targetCorner.second,
                            sourceCorner.first, sourceCorner.second, width, height);
    }
    cache.bindFramebuffer(bound);
    glDeleteFramebuffers(1, &reading);
    return readable;
}

/// Makes the page's texture, or a higher one with the old rows copied into it on the device, so
/// that it reaches every block placed on it; false when it cannot be made.
bool reachEveryBlock(AtlasPage& page, GlStateCache& cache) {
    if (page.name != 0 && page.height >= page.rowsUsed()) {
        return true;
    }
    const int rows = std::min(
        (page.rowsUsed() + kRowsGrownTogether - 1) / kRowsGrownTogether * kRowsGrownTogether,
        page.rowsAtMost);
    // Undefined until pictures are filled in: only their places and borders are sampled.
    const GLuint grown = createClampedTexture(cache, page.width, rows, nullptr);
    if (grown == 0) {
        return false;
    }
    if (page.name != 0) {
        if (!copyOnDevice(cache, page.name, {0, 0}, grown, {0, 0}, page.width, page.height)) {
            glDeleteTextures(1, &grown);
            return false;
        }
        // At once: a page grown more than once in a pass would otherwise hold every height.
        glDeleteTextures(1, &page.name);
    }
    page.name = grown;
    page.height = rows;
    return true;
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

AtlasPage::AtlasPage(std::shared_ptr<DeviceState> owner, std::uint64_t sceneOfPictures, int side)
    : state(std::move(owner)),
      generation(state->generation),
      scene(sceneOfPictures),
      width(side),
      rowsAtMost(side),
      room_(side, rowsAtMost) {}

AtlasPage::~AtlasPage() {
    if (name != 0 && state->owns(generation)) {
        state->texturesToDelete.push_back(name);
    }
}

std::optional<PageBlock> AtlasPage::take(int blockWidth, int blockHeight) {
    // The smallest place given back that the block fits; what it leaves beside and above the
    // block stays free for smaller ones.
    auto best = givenBack_.end();
    for (auto it = givenBack_.begin(); it != givenBack_.end(); ++it) {
        if (it->width >= blockWidth && it->height >= blockHeight &&
            (best == givenBack_.end() || it->width * it->height < best->width * best->height)) {
            best = it;
        }
    }
    if (best != givenBack_.end()) {
        const PageBlock free = *best;
        givenBack_.erase(best);
        if (free.width > blockWidth) {
            givenBack_.push_back(
                {free.x + blockWidth, free.y, free.width - blockWidth, blockHeight});
        }
        if (free.height > blockHeight) {
            givenBack_.push_back(
                {free.x, free.y + blockHeight, free.width, free.height - blockHeight});
        }
        return PageBlock{free.x, free.y, blockWidth, blockHeight};
    }
    const std::optional<std::pair<int, int>> corner = room_.place(blockWidth, blockHeight);
    if (!corner) {
        return std::nullopt;
    }
    return PageBlock{corner->first, corner->second, blockWidth, blockHeight};
}

void AtlasPage::giveBack(PageBlock block) {
    givenBack_.push_back(block);
}

bool fitsAtlas(int width, int height, GLint maxTextureSize) {
    const int largest = pageSideFor(maxTextureSize) / kLargestShareOfSide;
    return width + 2 * kBorder <= largest && height + 2 * kBorder <= largest;
}

PageBlock blockAt(const AtlasPlace& place, int width, int height) {
    return {place.x, place.y, width + 2 * kBorder, height + 2 * kBorder};
}

std::optional<AtlasPlace> placeOnOpenPage(const std::shared_ptr<DeviceState>& state,
                                          std::uint64_t scene, int width, int height) {
    std::shared_ptr<AtlasPage> page = state->openAtlasPage.lock();
    if (!page || page->generation != state->generation || page->scene != scene) {
        return std::nullopt;
    }
    const std::optional<PageBlock> block = page->take(width + 2 * kBorder, height + 2 * kBorder);
    if (!block) {
        return std::nullopt;
    }
    return AtlasPlace{std::move(page), block->x, block->y};
}

std::optional<AtlasPlace> placeOnScenePage(const std::shared_ptr<DeviceState>& state,
                                           GLint maxTextureSize, std::uint64_t scene, int width,
                                           int height) {
    if (std::optional<AtlasPlace> place = placeOnOpenPage(state, scene, width, height)) {
        return place;
    }
    // Its texture is made when its first picture is filled in, as the pictures' decoding ends,
    // so that a page's memory and the pixels that will fill it are held together only briefly;
    // and only as high as its pictures reach, since a driver may clear a texture's whole
    // memory when it is made.
    auto page = std::make_shared<AtlasPage>(state, scene, pageSideFor(maxTextureSize));
    const std::optional<PageBlock> block = page->take(width + 2 * kBorder, height + 2 * kBorder);
    if (!block) {
        return std::nullopt;
    }
    state->openAtlasPage = page;
    return AtlasPlace{std::move(page), block->x, block->y};
}

bool copyAtlasPlace(GlStateCache& cache, const AtlasPlace& from, const AtlasPlace& to, int width,
                    int height) {
    if (from.page->name == 0 || !reachEveryBlock(*to.page, cache)) {
        return false;
    }
    return copyOnDevice(cache, from.page->name, {from.x, from.y}, to.page->name, {to.x, to.y},
                        width + 2 * kBorder, height + 2 * kBorder);
}

bool fillAtlasPlace(const std::shared_ptr<DeviceState>& state, GlStateCache& cache,
                    const AtlasPlace& place, int width, int height,
                    const std::uint8_t* premultipliedRgba) {
    if (!reachEveryBlock(*place.page, cache)) {
        return false;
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

}  // namespace engine
