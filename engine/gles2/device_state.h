#pragma once

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Gles2RenderTarget;
struct AtlasPage;

/// What a renderer's GL names belong to. Shared with every device object the renderer made,
/// so that objects outliving the renderer or the context can tell whether their names are
/// still theirs to delete.
struct DeviceState {
    /// Goes up each time the context is replaced; names from an older generation are invalid
    /// and must be neither used nor deleted.
    std::uint64_t generation = 1;
    bool rendererAlive = true;
    /// Deleted at the start of the next pass, while the renderer's context is current.
    std::vector<GLuint> texturesToDelete;
    std::vector<GLuint> framebuffersToDelete;
    /// Render targets that exist, to be restored after a context loss. Not owned.
    std::vector<Gles2RenderTarget*> liveTargets;
    /// The atlas page that small pictures are packed into next, while a picture uses it.
    std::weak_ptr<AtlasPage> openAtlasPage;
    /// The rows of the picture being uploaded into an atlas page, bordered.
    std::vector<std::uint8_t> uploadRows;

    bool owns(std::uint64_t nameGeneration) const {
        return rendererAlive && nameGeneration == generation;
    }
    /// Deletes the queued names in the current context; true when a texture was among them.
    bool deleteQueued();
    /// The context is gone, and with it every queued name.
    void forgetQueued();
};

}  // namespace engine
