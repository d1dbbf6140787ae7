#pragma once

#include <string>

#include "engine/store_backend.h"
#include "host_method.h"

namespace tinselfit::jni {

/// The store in the host's own preferences, through the host's class EnginePreferences: bool
/// and float get with a default, set, flush. A set the host cannot take (the class or method
/// is missing, or it threw) fails, and so does a flush it refuses; the buffered store above
/// tries them again.
class JniStoreBackend final : public engine::StoreBackend {
  public:
    std::string name() const override { return "EnginePreferences"; }
    engine::StoreValue tryRead(const std::string& key, const engine::StoreValue& fallback) override;
    std::optional<std::string> tryWrite(engine::PendingValues& pending) override;
    bool trySync() override;

  private:
    /// Hands the value to the host; true when it took it.
    bool write(const std::string& key, const engine::StoreValue& value);

    HostMethodRef getBool_{"EnginePreferences", "getBool", "(Ljava/lang/String;Z)Z"};
    HostMethodRef getFloat_{"EnginePreferences", "getFloat", "(Ljava/lang/String;F)F"};
    HostMethodRef setBool_{"EnginePreferences", "setBool", "(Ljava/lang/String;Z)V"};
    HostMethodRef setFloat_{"EnginePreferences", "setFloat", "(Ljava/lang/String;F)V"};
    HostMethodRef flush_{"EnginePreferences", "flush", "()V"};
};

}  // namespace tinselfit::jni
