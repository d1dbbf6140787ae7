#pragma once

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/image.h"

namespace tinselfit {

/// The largest difference between two pictures' channels at the same place, in steps of 255;
/// the largest there is when their sizes differ. Two ways of drawing the same frame may lie a
/// step apart where a driver rounds a blend its own way for each (softpipe does for a texture
/// target and for a pbuffer), while a fault in what is drawn moves far more.
inline int largestStep(const engine::Image& one, const engine::Image& other) {
    if (one.width != other.width || one.height != other.height ||
        one.rgba.size() != other.rgba.size()) {
        return std::numeric_limits<int>::max();
    }
    int largest = 0;
    for (std::size_t k = 0; k < one.rgba.size(); ++k) {
        largest = std::max(largest, std::abs(one.rgba[k] - other.rgba[k]));
    }
    return largest;
}

}  // namespace tinselfit
