#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/entry_points.h"

namespace tinselfit {

/// Where a desktop game reads and writes.
struct DesktopFolders {
    /// Searched in order for pictures, sounds and particle descriptions.
    std::vector<std::string> resources;
    /// Read instead of the folders when given (a pack read as a phone's host reads it).
    std::shared_ptr<const engine::ResourceSource> resourceSource;
    std::string writable;
};

/// The platform of the desktop player, the headless runner, the monkey and the tests: the
/// host's services, the folders, and the store in "store.sqlite" in the writable folder, opened
/// on a worker so that a first launch, which creates it, comes to its first frame as fast as a
/// later one. A reproducible run takes the opening up at fixed points only.
PlatformSetup desktopPlatform(const HostServices& services, DesktopFolders folders,
                              bool reproducible);

}  // namespace tinselfit
