/*
 * Deletes queued GL textures and framebuffers in one batch each, or drops the queues without
 * touching GL.
 */
#include "device_state.h"

namespace engine {

bool DeviceState::deleteQueued() {
    // Noted first, because forgetQueued empties the list before the answer is returned.
    const bool deletesTextures = !texturesToDelete.empty();
    if (deletesTextures) {
        glDeleteTextures(static_cast<GLsizei>(texturesToDelete.size()), texturesToDelete.data());
    }
    if (!framebuffersToDelete.empty()) {
        glDeleteFramebuffers(static_cast<GLsizei>(framebuffersToDelete.size()),
                             framebuffersToDelete.data());
    }
    forgetQueued();
    return deletesTextures;
}

void DeviceState::forgetQueued() {
    texturesToDelete.clear();
    framebuffersToDelete.clear();
}

}  // namespace engine
