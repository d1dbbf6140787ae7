#include "device_state.h"

namespace engine {

void DeviceState::deleteQueued() {
    if (!texturesToDelete.empty()) {
        glDeleteTextures(static_cast<GLsizei>(texturesToDelete.size()), texturesToDelete.data());
    }
    if (!framebuffersToDelete.empty()) {
        glDeleteFramebuffers(static_cast<GLsizei>(framebuffersToDelete.size()),
                             framebuffersToDelete.data());
    }
    forgetQueued();
}

void DeviceState::forgetQueued() {
    texturesToDelete.clear();
    framebuffersToDelete.clear();
}

}  // namespace engine
