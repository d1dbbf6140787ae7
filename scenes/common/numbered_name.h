#pragma once

#include <string>
#include <string_view>

namespace tinselfit {

/// `pattern` with its "%d" replaced by `number` ("tinselfit_cap_ipad (%d).png" and 3 give
/// "tinselfit_cap_ipad (3).png"). Picture names and log lines of numbered items are stored
/// this way.
std::string numberedName(std::string_view pattern, int number);

}  // namespace tinselfit
