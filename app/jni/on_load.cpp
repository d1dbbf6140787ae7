/*
 * Runs when the VM loads the library: it switches the log to the platform's, hands over the VM,
 * takes the host's classes and binds the native methods of two of them. Each step leans on the one
 * before, from VM to env to classes to natives, with the log first so that a failure in any later
 * step can be reported. A native that cannot be bound costs a log line and not the load.
 */
#include <jni.h>

#include <cstdio>
#include <span>

#include "android_jni_natives.h"
#include "app/guarded_call.h"
#include "engine/log.h"
#include "host_classes.h"
#include "java_vm.h"
#include "renderer_natives.h"
#include "system_log.h"

namespace {

constexpr const char* kTag = "JNI";

/// Registers each native on its own, so that one the host declares differently (another
/// signature, or none) costs only itself.
void registerNatives(JNIEnv* env, const char* simpleName,
                     std::span<const JNINativeMethod> methods) {
    const char* className = tinselfit::jni::jniClassName(simpleName);
    jclass hostClass = tinselfit::jni::hostClass(env, simpleName);
    if (hostClass == nullptr) {
        engine::logf(engine::LogLevel::Error, kTag, "cannot register natives: %s not found",
                     className);
        return;
    }
    for (const JNINativeMethod& method : methods) {
        if (env->RegisterNatives(hostClass, &method, 1) != 0) {
            // A failed RegisterNatives leaves a Java exception pending, and JNI allows hardly any
            // call in that state, so it is cleared before the next method is tried.
            tinselfit::jni::clearLookupFailure(env);
            engine::logf(engine::LogLevel::Error, kTag,
                         "native %s%s not registered: %s declares no such native", method.name,
                         method.signature, className);
        }
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) jint JNI_OnLoad(JavaVM* vm, void*) {
    // Stays JNI_ERR unless the guarded body reaches its last line, so a missing env or an
    // exception makes the VM refuse the library.
    jint version = JNI_ERR;
    tinselfit::runGuarded("JNI_OnLoad", [vm, &version] {
        tinselfit::jni::useSystemLog();
        // The host's own output and ours share the pipe; whole lines keep them readable.
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        tinselfit::jni::keepJavaVm(vm);
        JNIEnv* env = tinselfit::jni::attachedEnv();
        if (env == nullptr) {
            return;
        }
        tinselfit::jni::keepHostClasses(env);
        registerNatives(env, "EngineRenderer", tinselfit::jni::rendererNatives());
        registerNatives(env, "AndroidJNI", tinselfit::jni::androidJniNatives());
        version = JNI_VERSION_1_4;
    });
    return version;
}
