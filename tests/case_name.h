#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <concepts>
#include <cstdio>
#include <string>
#include <string_view>

namespace tinselfit {
namespace case_name_detail {

inline bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

/// The text's letters and digits, a sign that opens a word spelt out ("-5" is "minus5", so that
/// it differs from "5"), every other run one '_' (none at the ends); "empty" when nothing is left.
inline std::string cleaned(std::string_view text) {
    std::string name;
    bool gap = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool opensWord = i == 0 || !isWordCharacter(text[i - 1]);
        const char* spelt = nullptr;
        if (opensWord && c == '-') {
            spelt = "minus";
        } else if (opensWord && c == '+') {
            spelt = "plus";
        } else if (!isWordCharacter(c)) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) {
            name += '_';
        }
        name += spelt != nullptr ? std::string_view(spelt) : std::string_view(&c, 1);
        gap = false;
    }
    return name.empty() ? "empty" : name;
}

inline std::string cleaned(const char* text) {
    return cleaned(std::string_view(text != nullptr ? text : ""));
}

inline std::string cleaned(const std::string& text) {
    return cleaned(std::string_view(text));
}

inline std::string cleaned(bool) = delete;

inline std::string cleaned(std::integral auto number) {
    return cleaned(std::to_string(number));
}

inline std::string cleaned(std::floating_point auto number) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(number));
    return cleaned(std::string_view(text));
}

}  // namespace case_name_detail

/// A parametrised case's name for INSTANTIATE_TEST_SUITE_P's name generator, made from the
/// case's own data: each part's letters and digits (numbers written out, a leading sign spelt
/// "minus" or "plus", any other run of characters one '_'), the parts joined by '_'. Begin with
/// a word so that the name is an identifier; keep it short, since it stands in every line of
/// the test's output.
template <typename... Parts>
std::string caseName(const Parts&... parts) {
    std::string name;
    ((name += (name.empty() ? "" : "_") + case_name_detail::cleaned(parts)), ...);
    return name;
}

/// A name generator for cases whose PrintTo begins with a word: the case as printed, cleaned as
/// caseName cleans a part ("segment 2 at (238, 625)" is "segment_2_at_238_625").
struct PrintedCaseName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return caseName(::testing::PrintToString(info.param));
    }
};

}  // namespace tinselfit
