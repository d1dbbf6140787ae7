#pragma once

#include <jni.h>

#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tinselfit::jni {

/// A static method of a host class with a fixed signature, for calls with other arguments than
/// texts (audio, store, message box). Looked up on first use and kept: the class is held by a
/// global reference, so the method id stays valid. A method the host lacks is logged once and
/// every call of it is skipped. Drawing thread only.
class HostMethodRef {
  public:
    HostMethodRef(const char* simpleClassName, const char* name, const char* signature)
        : className_(simpleClassName), name_(name), signature_(signature) {}

    /// Whether the host has the method (looked up now if not yet; a missing one is logged).
    bool isAvailable();

    // Each call attaches the thread when needed, clears and logs an exception the host throws,
    // and gives nothing when the method is missing or threw.
    bool callVoid(std::initializer_list<jvalue> arguments);
    std::optional<jint> callInt(std::initializer_list<jvalue> arguments);
    std::optional<bool> callBoolean(std::initializer_list<jvalue> arguments);
    std::optional<float> callFloat(std::initializer_list<jvalue> arguments);
    /// The object returned (a local reference for the caller to delete; null when the host
    /// returned null).
    std::optional<jobject> callObject(std::initializer_list<jvalue> arguments);

  private:
    /// The environment, class and method for a call now; false when there is none.
    bool resolve(JNIEnv*& env, jclass& hostClass, jmethodID& method);
    /// True, with a log line, when the call threw.
    bool threw(JNIEnv* env) const;
    /// What `call` gives for a method returning Result: its value, or true for a void method.
    template <typename Result>
    using CallResult = std::conditional_t<std::is_void_v<Result>, bool, Result>;
    /// Resolves the method, calls it through `invoke` and clears what it threw: nothing when the
    /// method is missing or threw.
    template <typename Result>
    std::optional<CallResult<Result>> call(std::initializer_list<jvalue> arguments,
                                           Result (JNIEnv::*invoke)(jclass, jmethodID,
                                                                    const jvalue*));

    const char* className_;
    const char* name_;
    const char* signature_;
    bool lookedUp_ = false;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
};

inline jvalue javaBool(bool value) {
    return jvalue{.z = static_cast<jboolean>(value ? JNI_TRUE : JNI_FALSE)};
}

/// A local Java string made for one call and released after it.
class LocalString {
  public:
    LocalString(JNIEnv* env, std::string_view utf8);
    ~LocalString();
    LocalString(const LocalString&) = delete;
    LocalString& operator=(const LocalString&) = delete;

    /// nullptr when the VM could not make it.
    jstring get() const { return string_; }
    jvalue value() const { return jvalue{.l = string_}; }

  private:
    JNIEnv* env_;
    jstring string_;
};

}  // namespace tinselfit::jni
