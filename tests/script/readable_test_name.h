#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace script {

/// A parametrised case's name made from the text it is about: the letters and digits, each run
/// of anything else one '_' (none at the ends). The same on every run, unlike a name made from
/// the parameter's bytes.
inline std::string readableTestName(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            if (gap && !name.empty()) {
                name += '_';
            }
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

}  // namespace script
