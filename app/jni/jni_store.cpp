#include "jni_store.h"

#include "java_vm.h"

namespace tinselfit::jni {

// A kept value reads as the SQLite store reads its values: a number is a bool by being nonzero,
// a bool is 0 or 1.

bool JniStore::getBool(const std::string& key, bool fallback) const {
    if (const auto found = kept_.find(key); found != kept_.end()) {
        const auto* number = std::get_if<float>(&found->second);
        return number ? *number != 0.0f : std::get<bool>(found->second);
    }
    const LocalString javaKey(attachedEnv(), key);
    if (javaKey.get() == nullptr) {
        return fallback;
    }
    // A call that fails gives no value, so the caller's fallback stands in for it.
    return getBool_.callBoolean({javaKey.value(), javaBool(fallback)}).value_or(fallback);
}

float JniStore::getFloat(const std::string& key, float fallback) const {
    if (const auto found = kept_.find(key); found != kept_.end()) {
        const auto* flag = std::get_if<bool>(&found->second);
        return flag ? (*flag ? 1.0f : 0.0f) : std::get<float>(found->second);
    }
    const LocalString javaKey(attachedEnv(), key);
    if (javaKey.get() == nullptr) {
        return fallback;
    }
    return getFloat_.callFloat({javaKey.value(), jvalue{.f = fallback}}).value_or(fallback);
}

void JniStore::setBool(const std::string& key, bool value) {
    set(key, value);
}

void JniStore::setFloat(const std::string& key, float value) {
    set(key, value);
}

void JniStore::flush() {
    offerKept();
    flushHost();
}

void JniStore::writeKept(float) {
    // The game flushed after its sets; values the host takes only now would otherwise stay in
    // the host's memory and be lost with the process.
    if (offerKept() || flushOwed_) {
        flushHost();
    }
}

bool JniStore::offerKept() {
    bool took = false;
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (write(it->first, it->second)) {
            it = kept_.erase(it);
            took = true;
        } else {
            ++it;
        }
    }
    return took;
}

void JniStore::flushHost() {
    flushOwed_ = !flush_.callVoid({});
}

bool JniStore::write(const std::string& key, const Value& value) {
    const LocalString javaKey(attachedEnv(), key);
    if (javaKey.get() == nullptr) {
        return false;
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return setBool_.callVoid({javaKey.value(), javaBool(*flag)});
    }
    return setFloat_.callVoid({javaKey.value(), jvalue{.f = std::get<float>(value)}});
}

void JniStore::set(const std::string& key, const Value& value) {
    if (write(key, value)) {
        // An older kept value has to go now, or reads would keep finding it before the host's
        // newer one.
        kept_.erase(key);
    } else {
        kept_[key] = value;
    }
}

}  // namespace tinselfit::jni
