#pragma once

#include <string>
#include <vector>

#include "engine/image.h"

namespace desktop {

struct LabelledShot {
    std::string name;
    engine::Image image;
};

/// Thumbnails are this wide (a quarter of the design width); heights keep each shot's shape.
inline constexpr int kThumbnailWidth = 192;
inline constexpr int kContactSheetColumns = 4;

/// The shot as its thumbnail on the sheet shows it, laid over the sheet's background: a sheet
/// made of these is the sheet of the shots, so a run's many shots need not all be held at full
/// size at once.
engine::Image thumbnailOf(const engine::Image& shot);

/// One picture of every shot, in order, in rows of four, each with its name under it. An empty
/// list gives an empty image.
engine::Image makeContactSheet(const std::vector<LabelledShot>& shots);

}  // namespace desktop
