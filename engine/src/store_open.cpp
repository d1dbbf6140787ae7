/*
 * Opens the SQLite-backed Store as the KeyValueStore callers receive.
 */
#include "engine/key_value_store.h"
#include "engine/store.h"

namespace engine {

std::unique_ptr<KeyValueStore> openPlatformStore(const std::string& path) {
    return Store::open(path);
}

}  // namespace engine
