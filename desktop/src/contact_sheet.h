#pragma once

#include <string>
#include <vector>

#include "engine/image.h"

namespace desktop {

struct LabelledShot {
    std::string name;
    engine::Image image;
};

/// The size of a sheet's cells: each picture shrinks to fit its thumbnail's box, keeping its
/// shape, and is never enlarged.
struct SheetLayout {
    int thumbnailWidth = 0;
    int thumbnailHeight = 0;
    int columns = 0;
};

/// The demo's shots: a quarter of the design size, four to a row.
inline constexpr SheetLayout kShotSheet{192, 256, 4};

/// The picture as its thumbnail on the sheet shows it, laid over the sheet's background: a
/// sheet made of these is the sheet of the pictures, so that a run's many shots need not all be
/// held at full size at once.
engine::Image thumbnailOf(const engine::Image& picture, const SheetLayout& layout = kShotSheet);

/// One thumbnail of every picture, in order, in rows, each with its name under it. An empty list
/// gives an empty image.
engine::Image makeContactSheet(const std::vector<LabelledShot>& shots,
                               const SheetLayout& layout = kShotSheet);

}  // namespace desktop
