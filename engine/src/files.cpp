#include "engine/files.h"

#include <filesystem>
#include <system_error>

#include "engine/log.h"

namespace engine {

Files::Files(std::vector<std::string> resourceFolders, std::string writableFolder)
    : Files(folderSource(std::move(resourceFolders)), std::move(writableFolder), 0) {}

Files Files::withResources(std::shared_ptr<const ResourceSource> resources,
                           std::string writableFolder) {
    return Files(std::move(resources), std::move(writableFolder), 0);
}

Files::Files(std::shared_ptr<const ResourceSource> resources, std::string writableFolder, int)
    : resources_(std::move(resources)), writable_(std::move(writableFolder)) {
    if (!resources_) {
        resources_ = folderSource({});
    }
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

}  // namespace engine
