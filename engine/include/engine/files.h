#pragma once

#include <string>
#include <vector>

namespace engine {

/// Where resources are read from and where the game may write.
class Files {
  public:
    /// Resource folders are searched in the order given. The writable folder is created when
    /// missing (a warning is logged when that fails).
    Files(std::vector<std::string> resourceFolders, std::string writableFolder);

    /// The first existing `folder/name` in search order; an absolute path stands for itself;
    /// when nothing exists, `name` as given.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const;
    /// The writable folder's path, ending in "/".
    const std::string& writablePath() const { return writable_; }
    const std::vector<std::string>& resourceFolders() const { return folders_; }

  private:
    std::vector<std::string> folders_;
    std::string writable_;
};

}  // namespace engine
