#pragma once

#include <optional>
#include <string>

namespace script {

/// The whole file, or nothing with `why` set (missing, unreadable, a folder, or over 16 MiB).
std::optional<std::string> readTextFile(const std::string& path, std::string& why);

}  // namespace script
