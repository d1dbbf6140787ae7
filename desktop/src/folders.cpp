/*
 * Works out default places for the resource pack and the player's data from the executable's path
 * and the environment. Each lookup falls back to another path instead of reporting an error.
 * Nothing is created here, and the returned folder may not exist.
 */
#include "folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace desktop {
namespace {

std::string nonEmptyVariable(const char* name) {
    const char* value = std::getenv(name);
    // Unset and empty variables both give an empty string, so callers fall through to the next
    // choice for either.
    return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

std::string executableFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : self.parent_path().string();
}

std::string defaultResourcesFolder() {
    const std::filesystem::path folder = executableFolder();
    const std::filesystem::path candidates[] = {folder / "resources",
                                                folder.parent_path() / "resources"};
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code error;
        // The overload with an error code does not throw; a folder that cannot be examined counts
        // as absent.
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate.string();
        }
    }
    return candidates[0].string();
}

std::string defaultDataFolder() {
    const std::string xdgData = nonEmptyVariable("XDG_DATA_HOME");
    if (!xdgData.empty()) {
        return (std::filesystem::path(xdgData) / "tinselfit").string();
    }
    const std::string home = nonEmptyVariable("HOME");
    if (!home.empty()) {
        return (std::filesystem::path(home) / ".local" / "share" / "tinselfit").string();
    }
    return "tinselfit-data";
}

}  // namespace desktop
