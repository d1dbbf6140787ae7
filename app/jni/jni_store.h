#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/key_value_store.h"
#include "host_method.h"

namespace tinselfit::jni {

/// The store in the host's own preferences, through the host's class EnginePreferences: bool
/// and float get with a default, set, flush. A value the host cannot take (the class or method
/// is missing, or it threw) is kept in memory, read back from there and offered to the host
/// again at every flush and writeKept; values it takes at a writeKept are flushed there, and a
/// flush the host refused is asked for again at every writeKept until it succeeds.
class JniStore final : public engine::KeyValueStore {
  public:
    bool getBool(const std::string& key, bool fallback) const override;
    float getFloat(const std::string& key, float fallback) const override;
    void setBool(const std::string& key, bool value) override;
    void setFloat(const std::string& key, float value) override;
    void flush() override;
    void writeKept(float frameSeconds) override;
    /// False while some value lives only in memory, the library's or the host's.
    bool persistent() const override { return kept_.empty() && !flushOwed_; }

  private:
    using Value = std::variant<bool, float>;

    /// Hands the value to the host; true when it took it.
    bool write(const std::string& key, const Value& value);
    /// Hands every kept value to the host; true when it took at least one.
    bool offerKept();
    /// Asks the host to make what it took durable; remembers a refusal.
    void flushHost();
    void set(const std::string& key, const Value& value);

    // The lookups are kept on first use, so they change under const reads.
    mutable HostMethodRef getBool_{"EnginePreferences", "getBool", "(Ljava/lang/String;Z)Z"};
    mutable HostMethodRef getFloat_{"EnginePreferences", "getFloat", "(Ljava/lang/String;F)F"};
    HostMethodRef setBool_{"EnginePreferences", "setBool", "(Ljava/lang/String;Z)V"};
    HostMethodRef setFloat_{"EnginePreferences", "setFloat", "(Ljava/lang/String;F)V"};
    HostMethodRef flush_{"EnginePreferences", "flush", "()V"};
    /// Values the host could not take yet; newer than the host's, so reads look here first.
    std::map<std::string, Value> kept_;
    /// The host refused the last flush: what it took may be in its memory only.
    bool flushOwed_ = false;
};

}  // namespace tinselfit::jni
