#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"

namespace tinselfit::testing {

/// One picture of the resource pack as the texture step stacks it: centred at a design point,
/// one pixel per design unit, multiplied by a colour.
struct ClothLayer {
    std::string picture;
    engine::Color3B colour;
};

/// What the pictures `layers`, stacked in order (each over the one before, straight "over"
/// blending) with their centres at design (384, 578), show at the picture point (x, y), y = 0
/// being the top row of a 768 x 1024 picture.
engine::Color4B stackedClothPixel(const std::vector<ClothLayer>& layers, int x, int y);

/// Whether `picture` is 768 x 1024 and shows the stack `layers` (stackedClothPixel) at every
/// eighth pixel of every eighth row, up to `tolerance` per channel; the first misfits are named.
::testing::AssertionResult showsClothStack(const engine::Image& picture,
                                           const std::vector<ClothLayer>& layers,
                                           int tolerance = 2);

/// Equal up to `tolerance` in alpha and in every premultiplied colour channel (colours under
/// little alpha are kept with little precision).
::testing::AssertionResult nearColour(engine::Color4B actual, engine::Color4B expected,
                                      int tolerance = 2);

}  // namespace tinselfit::testing
