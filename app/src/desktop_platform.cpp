/*
 * Builds the platform setup of a desktop host from its services and folders, with an SQLite store
 * as the game's storage.
 */
#include "app/desktop_platform.h"

#include "engine/sqlite_store.h"

namespace tinselfit {
namespace {

constexpr const char* kStoreFile = "store.sqlite";

}  // namespace

PlatformSetup desktopPlatform(const HostServices& services, DesktopFolders folders,
                              bool reproducible) {
    PlatformSetup setup = platformWith(services);
    setup.resourceFolders = std::move(folders.resources);
    setup.resources = std::move(folders.resourceSource);
    setup.writableFolder = std::move(folders.writable);
    setup.reproducible = reproducible;
    const engine::StoreTakeUp takeUp =
        reproducible ? engine::StoreTakeUp::AtFixedPoints : engine::StoreTakeUp::WhenDone;
    // Runs only at launch, after this function has returned, hence the capture by value. The path
    // is joined as it stands, so writablePath must end in a separator.
    setup.openStore = [takeUp](const std::string& writablePath) {
        return engine::openSqliteStoreInBackground(writablePath + kStoreFile, takeUp);
    };
    return setup;
}

}  // namespace tinselfit
