#include "jni_store_backend.h"

#include <iterator>

#include "java_vm.h"

namespace tinselfit::jni {

// The host's preferences tell a bool from a float, so each is asked for as what the game
// wants, with the game's default.
engine::StoreValue JniStoreBackend::tryRead(const std::string& key,
                                            const engine::StoreValue& fallback) {
    const LocalString javaKey(attachedEnv(), key);
    if (javaKey.get() == nullptr) {
        return fallback;
    }
    if (const bool* flag = std::get_if<bool>(&fallback)) {
        return getBool_.callBoolean({javaKey.value(), javaBool(*flag)}).value_or(*flag);
    }
    const float number = std::get<float>(fallback);
    return getFloat_.callFloat({javaKey.value(), jvalue{.f = number}}).value_or(number);
}

// Each value on its own: what the host takes stays taken when it refuses another.
std::optional<std::string> JniStoreBackend::tryWrite(engine::PendingValues& pending) {
    for (auto it = pending.begin(); it != pending.end();) {
        it = write(it->first, it->second) ? pending.erase(it) : std::next(it);
    }
    if (pending.empty()) {
        return std::nullopt;
    }
    return "the host's EnginePreferences did not take them";
}

bool JniStoreBackend::trySync() {
    return flush_.callVoid({});
}

bool JniStoreBackend::write(const std::string& key, const engine::StoreValue& value) {
    const LocalString javaKey(attachedEnv(), key);
    if (javaKey.get() == nullptr) {
        return false;
    }
    if (const bool* flag = std::get_if<bool>(&value)) {
        return setBool_.callVoid({javaKey.value(), javaBool(*flag)});
    }
    return setFloat_.callVoid({javaKey.value(), jvalue{.f = std::get<float>(value)}});
}

}  // namespace tinselfit::jni
