#include <jni.h>

#include <cstdio>
#include <span>

#include "android_jni_natives.h"
#include "engine/log.h"
#include "host_classes.h"
#include "java_vm.h"
#include "renderer_natives.h"

namespace {

constexpr const char* kTag = "JNI";

void registerNatives(JNIEnv* env, const char* simpleName,
                     std::span<const JNINativeMethod> methods) {
    jclass hostClass = tinselfit::jni::hostClass(env, simpleName);
    if (hostClass == nullptr) {
        engine::logf(engine::LogLevel::Error, kTag, "cannot register natives: %s not found",
                     tinselfit::jni::jniClassName(simpleName));
        return;
    }
    if (env->RegisterNatives(hostClass, methods.data(), static_cast<jint>(methods.size())) != 0) {
        tinselfit::jni::clearPendingException(env, "RegisterNatives");
        engine::logf(engine::LogLevel::Error, kTag, "RegisterNatives failed for %s",
                     tinselfit::jni::jniClassName(simpleName));
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) jint JNI_OnLoad(JavaVM* vm, void*) {
    // The host's own output and ours share the pipe; whole lines keep them readable.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    tinselfit::jni::keepJavaVm(vm);
    JNIEnv* env = tinselfit::jni::attachedEnv();
    if (env == nullptr) {
        return JNI_ERR;
    }
    tinselfit::jni::keepHostClasses(env);
    registerNatives(env, "EngineRenderer", tinselfit::jni::rendererNatives());
    registerNatives(env, "AndroidJNI", tinselfit::jni::androidJniNatives());
    return JNI_VERSION_1_4;
}
