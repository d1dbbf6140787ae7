/*
 * Maps the simple names used in the library to the JNI names set in the build, and holds one
 * global reference per host class. keepHostClasses fills the table early; hostClass reads it and
 * retries a class that is still absent. Name and signature translation use the same table but need
 * no VM.
 */
#include "host_classes.h"

#include <array>

#include "engine/log.h"
#include "java_vm.h"

namespace tinselfit::jni {
namespace {

constexpr const char* kTag = "JNI";

struct HostClass {
    const char* simpleName;
    const char* jniName;
    // Null until a lookup succeeds; from then on the reference is held and handed out, and nothing
    // here releases it.
    jclass kept = nullptr;
};

std::array<HostClass, 8> hostClasses{{
    {"Tinselfit", TINSELFIT_JNI_CLASS_TINSELFIT},
    {"AndroidJNI", TINSELFIT_JNI_CLASS_ANDROIDJNI},
    {"AnalyticsBridge", TINSELFIT_JNI_CLASS_ANALYTICS_BRIDGE},
    {"EngineActivity", TINSELFIT_JNI_CLASS_ENGINE_ACTIVITY},
    {"EngineRenderer", TINSELFIT_JNI_CLASS_ENGINE_RENDERER},
    {"EngineAudio", TINSELFIT_JNI_CLASS_ENGINE_AUDIO},
    {"EnginePreferences", TINSELFIT_JNI_CLASS_ENGINE_PREFERENCES},
    {"EngineResources", TINSELFIT_JNI_CLASS_ENGINE_RESOURCES},
}};

HostClass* find(std::string_view simpleName) {
    for (HostClass& hostClass : hostClasses) {
        if (simpleName == hostClass.simpleName) {
            return &hostClass;
        }
    }
    return nullptr;
}

/// A global reference to the class, or nullptr with the lookup's exception cleared.
jclass lookUp(JNIEnv* env, const char* jniName) {
    jclass local = env->FindClass(jniName);
    if (local == nullptr) {
        clearLookupFailure(env);
        return nullptr;
    }
    // The local reference dies when the native call returns and is valid on this thread only, so a
    // global one is what the table can keep.
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

}  // namespace

const char* jniClassName(std::string_view simpleName) {
    const HostClass* hostClass = find(simpleName);
    return hostClass ? hostClass->jniName : nullptr;
}

std::string hostSignature(std::string_view signature) {
    std::string result;
    result.reserve(signature.size() + 32);
    std::size_t i = 0;
    while (i < signature.size()) {
        // Among JNI type codes only a class type starts with 'L', and its name is consumed up to
        // the ';', so an 'L' inside a name is not taken for a new type. With the build name
        // org/tinselfit/Tinselfit, "(LTinselfit;I)V" becomes "(Lorg/tinselfit/Tinselfit;I)V",
        // while "Ljava/lang/String;" passes unchanged.
        if (signature[i] != 'L') {
            result += signature[i++];
            continue;
        }
        const std::size_t end = signature.find(';', i);
        // An unterminated class type is copied as it stands.
        if (end == std::string_view::npos) {
            result.append(signature.substr(i));
            break;
        }
        const std::string_view name = signature.substr(i + 1, end - i - 1);
        const char* jniName = jniClassName(name);
        result += 'L';
        result.append(jniName ? std::string_view(jniName) : name);
        result += ';';
        i = end + 1;
    }
    return result;
}

void keepHostClasses(JNIEnv* env) {
    for (HostClass& hostClass : hostClasses) {
        // Skipping a class already held keeps a repeated call from leaking a second global
        // reference.
        if (hostClass.kept != nullptr) {
            continue;
        }
        hostClass.kept = lookUp(env, hostClass.jniName);
        if (hostClass.kept == nullptr) {
            engine::logf(engine::LogLevel::Warn, kTag, "host class %s not found",
                         hostClass.jniName);
        }
    }
}

jclass hostClass(JNIEnv* env, std::string_view simpleName) {
    HostClass* hostClass = find(simpleName);
    if (hostClass == nullptr) {
        return nullptr;
    }
    if (hostClass->kept == nullptr) {
        // On a thread attached from native code FindClass searches the system class loader, which
        // may not see the app's classes; this retry can therefore fail where the load hook would
        // succeed.
        hostClass->kept = lookUp(env, hostClass->jniName);
    }
    return hostClass->kept;
}

}  // namespace tinselfit::jni
