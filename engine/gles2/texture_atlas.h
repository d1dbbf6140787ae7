#pragma once

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "device_state.h"
#include "gl_state_cache.h"

namespace engine {

/// Packs blocks within `width` x `height` along a skyline, one at a time as they come (stb's
/// rectangle packer, bottom-left rule): each block goes where its bottom is lowest, leftmost
/// among equals, resting on the blocks below it. Blocks of mixed heights then leave far less
/// empty room than on shelves, while blocks placed one after another still lie near each other.
class Skyline {
  public:
    Skyline(int areaWidth, int areaHeight);
    ~Skyline();
    Skyline(Skyline&& other) noexcept;
    Skyline& operator=(Skyline&& other) noexcept;

    /// The bottom-left corner of room for `blockWidth` x `blockHeight`, or nothing when there
    /// is none.
    std::optional<std::pair<int, int>> place(int blockWidth, int blockHeight);
    /// The height up to which blocks have been placed.
    int usedHeight() const { return usedHeight_; }
    /// Keeps later blocks below `areaHeight`.
    void limitHeight(int areaHeight);

  private:
    /// stb's packer and the skyline's nodes it points into, kept in one place.
    struct Packer;
    std::unique_ptr<Packer> packer_;
    int usedHeight_ = 0;
};

/// One large texture into which small pictures are packed, so that the many small pictures of
/// a scene draw in few calls. It lives while a picture packed into it does; its name is queued
/// for deletion when the last one goes, unless the context it was made in has gone first.
struct AtlasPage {
    AtlasPage(std::shared_ptr<DeviceState> owner, GLuint textureName, int pageWidth,
              int pageHeight);
    ~AtlasPage();
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;

    std::shared_ptr<DeviceState> state;
    std::uint64_t generation;
    /// Unique among the renderer's pages: the pictures on one page are evicted together.
    std::uint64_t serial;
    /// 0 until its first picture is filled in.
    GLuint name;
    int width;
    int height;
    /// Room left for more pictures.
    Skyline room{0, 0};
};

/// Where a picture goes: its pixels start one pixel in from (x, y), inside a border of its own
/// edge pixels repeated, so that filtering at its edges never reaches a neighbour.
struct AtlasPlace {
    std::shared_ptr<AtlasPage> page;
    int x = 0;
    int y = 0;
};

struct PictureExtent {
    int width = 0;
    int height = 0;
};

/// Whether a picture this size is packed at all: larger ones keep a texture of their own.
bool fitsAtlas(int width, int height, GLint maxTextureSize);

/// Places pictures of the given sizes (each fitting an atlas) side by side in their order, from
/// the page being filled on and then on new pages made no higher than they need, so that
/// pictures first drawn together share pages. A new page's texture is made when its first picture
/// is filled in; the places' contents stay undefined until each is filled.
std::vector<std::optional<AtlasPlace>> placeSideBySide(const std::shared_ptr<DeviceState>& state,
                                                       GLint maxTextureSize,
                                                       const std::vector<PictureExtent>& sizes);

/// Uploads the `width` x `height` premultiplied picture into `place` with its border, making the
/// page's texture if it has none yet; false when it cannot be made. Leaves the page bound.
bool fillAtlasPlace(const std::shared_ptr<DeviceState>& state, GlStateCache& cache,
                    const AtlasPlace& place, int width, int height,
                    const std::uint8_t* premultipliedRgba);

/// Packs `width` x `height` premultiplied rows into the page being filled, or into a new one
/// when it is full. Nothing when no page can be made. Leaves the page bound.
std::optional<AtlasPlace> packIntoAtlas(const std::shared_ptr<DeviceState>& state,
                                        GlStateCache& cache, GLint maxTextureSize, int width,
                                        int height, const std::uint8_t* premultipliedRgba);

}  // namespace engine
