/*
 * Reads a whole file into a string, or returns nothing and puts the reason in `why`.
 */
#include "text_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace desktop {
namespace {

/// Far more than any script; a bigger file is not one.
constexpr std::uintmax_t kLargestTextFile = 16u << 20;

}  // namespace

std::optional<std::string> readTextFile(const std::string& path, std::string& why) {
    std::error_code error;
    // Tested first because on Linux a folder can be opened for reading and fails only later.
    if (std::filesystem::is_directory(path, error)) {
        why = "cannot read " + path + ": it is a folder";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A failure to get the size is passed over here, so that opening the file below can give the
    // reason.
    if (!error && size > kLargestTextFile) {
        why = "cannot read " + path + ": larger than 16 MiB";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot read " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        why = "cannot read " + path;
        return std::nullopt;
    }
    // An empty file gives an empty string, not a failure.
    return text.str();
}

}  // namespace desktop
