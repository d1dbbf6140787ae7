#include "script/text_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace script {
namespace {

/// Far more than any script; a bigger file is not one.
constexpr std::size_t kLargestTextFile = 16u << 20;
constexpr std::size_t kChunkBytes = 64u << 10;

}  // namespace

std::optional<std::string> readTextFile(const std::string& path, std::string& why) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        why = "cannot read " + path + ": it is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot read " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // Read in chunks and counted, since a pipe or a device (/dev/zero) has no size to check first.
    std::string text;
    char chunk[kChunkBytes];
    while (in) {
        in.read(chunk, sizeof chunk);
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kLargestTextFile) {
            why = "cannot read " + path + ": larger than 16 MiB";
            return std::nullopt;
        }
    }
    if (in.bad()) {
        why = "cannot read " + path;
        return std::nullopt;
    }
    return text;
}

}  // namespace script
