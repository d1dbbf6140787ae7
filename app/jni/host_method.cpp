/*
 * Calls static Java methods of the host and reports a missing method or a thrown exception as an
 * empty result. Each typed call hands its JNIEnv function to the shared call template, which
 * resolves the method, invokes it and then checks for an exception. The class and method id are
 * looked up once and reused, while the environment is fetched anew for each call because it
 * belongs to the calling thread.
 */
#include "host_method.h"

#include <iterator>

#include "engine/log.h"
#include "host_classes.h"
#include "java_strings.h"
#include "java_vm.h"

namespace tinselfit::jni {
namespace {

constexpr const char* kTag = "JNI";

}  // namespace

bool HostMethodRef::resolve(JNIEnv*& env, jclass& hostClassRef, jmethodID& method) {
    env = attachedEnv();
    // Leaves before lookedUp_ is set, so a call made without a VM does not use up the single
    // lookup.
    if (env == nullptr) {
        return false;
    }
    if (!lookedUp_) {
        // Set before the outcome is known: a failed lookup is not repeated, and its error line
        // appears once.
        lookedUp_ = true;
        class_ = hostClass(env, className_);
        if (class_ != nullptr) {
            // The signature goes to the VM as written, without hostSignature, so a host class in
            // it would need its full JNI name.
            method_ = env->GetStaticMethodID(class_, name_, signature_);
            if (method_ == nullptr) {
                // A failed lookup leaves a Java exception pending, and most JNI calls are not
                // allowed until it is cleared.
                clearLookupFailure(env);
            }
        }
        if (method_ == nullptr) {
            engine::logf(engine::LogLevel::Error, kTag,
                         "the host has no static %s.%s%s: its calls are skipped", className_, name_,
                         signature_);
        }
    }
    hostClassRef = class_;
    method = method_;
    return method_ != nullptr;
}

bool HostMethodRef::isAvailable() {
    JNIEnv* env = nullptr;
    jclass hostClassRef = nullptr;
    jmethodID method = nullptr;
    return resolve(env, hostClassRef, method);
}

bool HostMethodRef::threw(JNIEnv* env) const {
    if (!clearPendingException(env, name_)) {
        return false;
    }
    engine::logf(engine::LogLevel::Warn, kTag, "%s.%s threw", className_, name_);
    return true;
}

template <typename Result>
std::optional<HostMethodRef::CallResult<Result>> HostMethodRef::call(
    std::initializer_list<jvalue> arguments,
    Result (JNIEnv::*invoke)(jclass, jmethodID, const jvalue*)) {
    JNIEnv* env = nullptr;
    jclass hostClassRef = nullptr;
    jmethodID method = nullptr;
    if (!resolve(env, hostClassRef, method)) {
        return std::nullopt;
    }
    // A void method has no value to wrap, so true stands for a call that returned normally.
    if constexpr (std::is_void_v<Result>) {
        (env->*invoke)(hostClassRef, method, std::data(arguments));
        return threw(env) ? std::nullopt : std::optional<bool>(true);
    } else {
        // The value means nothing if Java threw, so it is handed on only after threw has found no
        // exception.
        const Result result = (env->*invoke)(hostClassRef, method, std::data(arguments));
        return threw(env) ? std::nullopt : std::optional<Result>(result);
    }
}

bool HostMethodRef::callVoid(std::initializer_list<jvalue> arguments) {
    return call(arguments, &JNIEnv::CallStaticVoidMethodA).has_value();
}

std::optional<jint> HostMethodRef::callInt(std::initializer_list<jvalue> arguments) {
    return call(arguments, &JNIEnv::CallStaticIntMethodA);
}

std::optional<bool> HostMethodRef::callBoolean(std::initializer_list<jvalue> arguments) {
    const std::optional<jboolean> result = call(arguments, &JNIEnv::CallStaticBooleanMethodA);
    if (!result) {
        return std::nullopt;
    }
    return *result == JNI_TRUE;
}

std::optional<float> HostMethodRef::callFloat(std::initializer_list<jvalue> arguments) {
    return call(arguments, &JNIEnv::CallStaticFloatMethodA);
}

// Two kinds of nothing stay apart: an empty optional means the call failed, one holding nullptr
// means Java returned null.
std::optional<jobject> HostMethodRef::callObject(std::initializer_list<jvalue> arguments) {
    return call(arguments, &JNIEnv::CallStaticObjectMethodA);
}

LocalString::LocalString(JNIEnv* env, std::string_view utf8)
    : env_(env), string_(env != nullptr ? newJavaString(env, utf8) : nullptr) {}

LocalString::~LocalString() {
    // On a thread attached from native code, local references would otherwise pile up until it
    // detaches.
    if (string_ != nullptr) {
        env_->DeleteLocalRef(string_);
    }
}

}  // namespace tinselfit::jni
