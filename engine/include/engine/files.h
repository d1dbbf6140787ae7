#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resource_source.h"

namespace engine {

/// Where resources are read from and where the game may write.
class Files {
  public:
    /// Resources from files in folders searched in the order given. The writable folder is
    /// created when missing (a warning is logged when that fails).
    Files(std::vector<std::string> resourceFolders, std::string writableFolder);
    /// Resources from `resources` (the host's package, say).
    static Files withResources(std::shared_ptr<const ResourceSource> resources,
                               std::string writableFolder);

    /// Where pictures, sounds and particle descriptions are read from.
    const ResourceSource& resources() const { return *resources_; }
    const std::shared_ptr<const ResourceSource>& sharedResources() const { return resources_; }
    /// What the resource `name` is played or read by (its file's path in a folder); "" when
    /// it is not there. Names outside the pack (absolute, or climbing out with "..") are never
    /// there.
    std::string fullPath(const std::string& name) const { return resources_->locate(name); }
    bool exists(const std::string& name) const { return resources_->contains(name); }
    /// The writable folder's path, ending in "/".
    const std::string& writablePath() const { return writable_; }

  private:
    std::shared_ptr<const ResourceSource> resources_;
    std::string writable_;
};

}  // namespace engine
