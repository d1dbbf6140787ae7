#pragma once

#include "script/script.h"

namespace script {

inline constexpr int kDesignWidth = 768;
inline constexpr int kDesignHeight = 1024;

/// The drawing surface in pixels.
struct SurfaceSize {
    int width = kDesignWidth;
    int height = kDesignHeight;

    friend bool operator==(SurfaceSize a, SurfaceSize b) = default;
};

/// A point in view coordinates: surface pixels, origin top-left.
struct ViewPoint {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(ViewPoint a, ViewPoint b) = default;
};

/// The design area is stretched over the whole surface, each axis on its own.
ViewPoint designToView(DesignPoint point, SurfaceSize surface);
DesignPoint viewToDesign(ViewPoint point, SurfaceSize surface);

}  // namespace script
