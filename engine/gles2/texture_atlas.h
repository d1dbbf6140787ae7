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

  private:
    /// stb's packer and the skyline's nodes it points into, kept in one place.
    struct Packer;
    std::unique_ptr<Packer> packer_;
    int usedHeight_ = 0;
};

/// A block of a page: a picture's place with its border.
struct PageBlock {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// One large texture into which the small pictures of one scene are packed, so that they draw
/// in few calls. Its texture is as high as its pictures reach, and grows (copied on the device)
/// as more come; the place of a picture that goes is taken by a later one that fits in it. It
/// lives while a picture is placed on it; its name is queued for deletion when the last one
/// goes, unless the context it was made in has gone first.
struct AtlasPage {
    AtlasPage(std::shared_ptr<DeviceState> owner, std::uint64_t sceneOfPictures, int side);
    ~AtlasPage();
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;

    /// Room for a block, in a place given back if one fits (the smallest), else above the
    /// blocks placed; nothing when the page is full.
    std::optional<PageBlock> take(int blockWidth, int blockHeight);
    /// A picture's place is free again.
    void giveBack(PageBlock block);
    /// The rows that its blocks reach.
    int rowsUsed() const { return room_.usedHeight(); }
    /// The pixels it has room for above its blocks.
    long roomAbove() const { return long{width} * (rowsAtMost - rowsUsed()); }

    std::shared_ptr<DeviceState> state;
    std::uint64_t generation;
    /// The scene (as the picture pool counts them) whose pictures it takes.
    std::uint64_t scene;
    /// 0 until its first picture is filled in.
    GLuint name = 0;
    int width;
    /// The rows its texture may grow to.
    int rowsAtMost;
    /// The rows of its texture.
    int height = 0;

  private:
    Skyline room_;
    std::vector<PageBlock> givenBack_;
};

/// Where a picture goes: its pixels start one pixel in from (x, y), inside a border of its own
/// edge pixels repeated, so that filtering at its edges never reaches a neighbour.
struct AtlasPlace {
    std::shared_ptr<AtlasPage> page;
    int x = 0;
    int y = 0;
};

/// Whether a picture this size is packed at all: larger ones keep a texture of their own.
bool fitsAtlas(int width, int height, GLint maxTextureSize);
/// The block a `width` x `height` picture takes at `place`: its pixels and their border.
PageBlock blockAt(const AtlasPlace& place, int width, int height);

/// A place for a `width` x `height` picture of scene `scene` (as the picture pool counts
/// them): on the page being filled when it takes that scene's pictures and has room, else on a
/// new page, which is filled next. Nothing when no page can hold it.
std::optional<AtlasPlace> placeOnScenePage(const std::shared_ptr<DeviceState>& state,
                                           GLint maxTextureSize, std::uint64_t scene, int width,
                                           int height);
/// A place on the page being filled, only when it takes scene `scene`'s pictures and has room.
std::optional<AtlasPlace> placeOnOpenPage(const std::shared_ptr<DeviceState>& state,
                                          std::uint64_t scene, int width, int height);

/// Copies a `width` x `height` picture with its border from one place to another on the
/// device, making or growing the target's texture as needed; false when either page cannot
/// be used. Leaves the framebuffer that was bound bound.
bool copyAtlasPlace(GlStateCache& cache, const AtlasPlace& from, const AtlasPlace& to, int width,
                    int height);

/// Uploads the `width` x `height` premultiplied picture into `place` with its border, making or
/// growing the page's texture as needed; false when it cannot be made. Leaves the page bound.
bool fillAtlasPlace(const std::shared_ptr<DeviceState>& state, GlStateCache& cache,
                    const AtlasPlace& place, int width, int height,
                    const std::uint8_t* premultipliedRgba);

}  // namespace engine
