#pragma once

#include <string>

#include "app/entry_points.h"

namespace web {

/// The web page's platform: the page's services, the preloaded pack as the resource folder,
/// `data` (saved in IndexedDB) as the writable folder, and the store in localStorage.
tinselfit::PlatformSetup webPlatform(const tinselfit::HostServices& services, std::string resources,
                                     std::string data, bool reproducible);

}  // namespace web
