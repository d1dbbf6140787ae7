/*
 * Puts a number into the first "%d" of a name pattern; a pattern without one comes back unchanged.
 */
#include "common/numbered_name.h"

namespace tinselfit {

std::string numberedName(std::string_view pattern, int number) {
    constexpr std::string_view kPlaceholder = "%d";
    std::string name(pattern);
    if (const std::size_t at = name.find(kPlaceholder); at != std::string::npos) {
        name.replace(at, kPlaceholder.size(), std::to_string(number));
    }
    return name;
}

}  // namespace tinselfit
