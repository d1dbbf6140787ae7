#pragma once

#include <string>
#include <vector>

#include "contact_sheet.h"
#include "engine/image.h"

namespace desktop {

/// The resource pack's pictures, twelve to a row.
inline constexpr SheetLayout kPackSheet{160, 160, 12};

struct PackSheet {
    engine::Image sheet;
    /// The pictures listed but not readable in the pack: each keeps its cell, with its name only.
    std::vector<std::string> unreadable;
    /// Why there is no sheet at all; empty when there is one.
    std::string error;
};

/// A sheet for reviewing the pack: every picture the manifest (a tab-separated table whose first
/// column is the file name, under a header line) lists, in its order, with its name.
PackSheet makePackSheet(const std::string& manifestPath, const std::string& packFolder);

}  // namespace desktop
