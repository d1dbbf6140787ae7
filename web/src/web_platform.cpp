/*
 * Builds the page's platform setup from the shared one for the given services, then fills in
 * folders, reproducibility and the store opener.
 */
#include "web_platform.h"

#include "engine/buffered_store.h"
#include "local_storage_backend.h"

namespace web {

tinselfit::PlatformSetup webPlatform(const tinselfit::HostServices& services, std::string resources,
                                     std::string data, bool reproducible) {
    tinselfit::PlatformSetup setup = tinselfit::platformWith(services);
    setup.resourceFolders = {std::move(resources)};
    setup.writableFolder = std::move(data);
    setup.reproducible = reproducible;
    // The string argument is ignored; each call makes a new store that owns its own backend.
    setup.openStore = [](const std::string&) {
        return std::make_unique<engine::BufferedStore>(std::make_unique<LocalStorageBackend>());
    };
    return setup;
}

}  // namespace web
