#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "device_state.h"
#include "gl_state_cache.h"

namespace engine {

/// One large texture into which small pictures are packed on shelves, left to right and
/// bottom to top, so that the many small pictures of a scene draw in few calls. It lives while
/// a picture packed into it does; its name is queued for deletion when the last one goes,
/// unless the context it was made in has gone first.
struct AtlasPage {
    AtlasPage(std::shared_ptr<DeviceState> owner, GLuint textureName, int pageSide);
    ~AtlasPage();
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;

    std::shared_ptr<DeviceState> state;
    std::uint64_t generation;
    GLuint name;
    int side;
    int shelfY = 0;
    int shelfHeight = 0;
    int cursorX = 0;
};

/// Where a picture went: its pixels start one pixel in from (x, y), inside a border of its own
/// edge pixels repeated, so that filtering at its edges never reaches a neighbour.
struct AtlasPlace {
    std::shared_ptr<AtlasPage> page;
    int x = 0;
    int y = 0;
};

/// Whether a picture this size is packed at all: larger ones keep a texture of their own.
bool fitsAtlas(int width, int height, GLint maxTextureSize);

/// Packs `width` x `height` premultiplied RGBA rows into the page being filled, or into a new
/// one when it is full. Nothing when no page can be made. Leaves the page bound.
std::optional<AtlasPlace> packIntoAtlas(const std::shared_ptr<DeviceState>& state,
                                        GlStateCache& cache, GLint maxTextureSize, int width,
                                        int height, const std::uint8_t* premultipliedRgba);

}  // namespace engine
