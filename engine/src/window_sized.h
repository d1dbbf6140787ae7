#pragma once

#include "engine/node.h"

namespace engine {

/// Makes `node` a full-window container: window-sized, placed by its bottom-left corner, with
/// its centre as the pivot of scale and rotation.
void makeWindowSized(Node& node);

}  // namespace engine
