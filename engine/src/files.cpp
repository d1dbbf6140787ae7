/*
 * Pairs a source of resources with a writable folder, whose path is made to end in a slash and
 * which is created on construction.
 */
#include "engine/files.h"

#include <filesystem>
#include <system_error>

#include "engine/log.h"

namespace engine {

Files::Files(std::vector<std::string> resourceFolders, std::string writableFolder)
    : resources_(folderSource(std::move(resourceFolders))), writable_(std::move(writableFolder)) {
    // Comes before the slash check because back() is undefined on an empty string.
    if (writable_.empty()) {
        writable_ = "./";
    }
    if (writable_.back() != '/') {
        writable_ += '/';
    }
    std::error_code error;
    std::filesystem::create_directories(writable_, error);
    if (error) {
        logf(LogLevel::Warn, "engine", "cannot create the writable folder \"%s\": %s",
             writable_.c_str(), error.message().c_str());
    }
}

Files Files::withResources(std::shared_ptr<const ResourceSource> resources,
                           std::string writableFolder) {
    Files files({}, std::move(writableFolder));
    // A null source leaves the one built from no folders.
    if (resources) {
        files.resources_ = std::move(resources);
    }
    return files;
}

}  // namespace engine
