/*
 * Converts points between the design area, with y growing upwards, and the view, with y growing
 * downwards.
 */
#include "script/view_mapping.h"

namespace script {

ViewPoint designToView(DesignPoint point, SurfaceSize surface) {
    return {point.x * static_cast<float>(surface.width) / kDesignWidth,
            (kDesignHeight - point.y) * static_cast<float>(surface.height) / kDesignHeight};
}

// Divides by the surface's size, so neither side may be zero.
DesignPoint viewToDesign(ViewPoint point, SurfaceSize surface) {
    return {point.x * kDesignWidth / static_cast<float>(surface.width),
            kDesignHeight - point.y * kDesignHeight / static_cast<float>(surface.height)};
}

}  // namespace script
