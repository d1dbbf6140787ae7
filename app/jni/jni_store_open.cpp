#include "engine/key_value_store.h"
#include "jni_store.h"

// The JNI build's platform store: the host's preferences. Defined here, it takes the place of
// the engine's SQLite one, which the library then neither links nor opens.
std::unique_ptr<engine::KeyValueStore> engine::openPlatformStore(const std::string&) {
    return std::make_unique<tinselfit::jni::JniStore>();
}
