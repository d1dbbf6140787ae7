#pragma once

#include <span>
#include <string_view>

#include "common/screen_row.h"

namespace tinselfit {

/// Every screen's row, in the order of play: the splash screen first.
std::span<const ScreenRow> screenRows();

/// The row of the screen class named `className`; nullptr when the game has none of that name.
const ScreenRow* findScreenRow(std::string_view className);

}  // namespace tinselfit
