/*
 * Resolves resource names against a list of folders, where the first folder holding a regular file
 * of that name wins, and prepares one writable folder. Failing to create that folder is logged and
 * does not stop construction.
 */
#include "engine/files.h"

#include <filesystem>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {

bool isFile(const std::string& path) {
    std::error_code error;
    // The error_code overload makes a failed query count as false instead of throwing.
    return std::filesystem::is_regular_file(path, error);
}

std::string joined(const std::string& folder, const std::string& name) {
    if (folder.empty()) {
        return name;
    }
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

Files::Files(std::vector<std::string> resourceFolders, std::string writableFolder)
    : folders_(std::move(resourceFolders)), writable_(std::move(writableFolder)) {
    if (writable_.empty()) {
        writable_ = "./";
    }
    // The stored folder ends in '/', so a file name can be appended directly.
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

std::string Files::fullPath(const std::string& name) const {
    if (name.empty() || name.front() == '/') {
        return name;
    }
    for (const std::string& folder : folders_) {
        std::string candidate = joined(folder, name);
        if (isFile(candidate)) {
            return candidate;
        }
    }
    // The name comes back unchanged when no folder has it, so exists then tests it against the
    // working directory.
    return name;
}

bool Files::exists(const std::string& name) const {
    return isFile(fullPath(name));
}

}  // namespace engine
