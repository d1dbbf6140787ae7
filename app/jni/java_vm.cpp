/*
 * Holds the process's Java VM and gives native threads an environment for JNI calls. attachedEnv
 * asks the VM first and attaches only a detached thread, leaving a thread-local note that undoes
 * this at thread exit. The two clearing functions let callers go on after a Java exception.
 */
#include "java_vm.h"

#include "engine/log.h"

namespace tinselfit::jni {
namespace {

constexpr const char* kTag = "JNI";

JavaVM* keptVm = nullptr;

/// Detaches, at thread exit, a thread that attachedEnv() attached.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm != nullptr) {
            vm->DetachCurrentThread();
        }
    }
};

// Its `vm` stays null on threads that were already attached, such as Java's own, so those are
// never detached from here.
thread_local AttachedThread attachedHere;

}  // namespace

void keepJavaVm(JavaVM* vm) {
    keptVm = vm;
}

JavaVM* javaVm() {
    return keptVm;
}

JNIEnv* attachedEnv() {
    if (keptVm == nullptr) {
        return nullptr;
    }
    void* env = nullptr;
    const jint status = keptVm->GetEnv(&env, JNI_VERSION_1_4);
    if (status == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    if (status != JNI_EDETACHED) {
        engine::logf(engine::LogLevel::Error, kTag, "GetEnv failed (%d)", static_cast<int>(status));
        return nullptr;
    }
    JNIEnv* attached = nullptr;
    if (keptVm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) {
        engine::logf(engine::LogLevel::Error, kTag, "AttachCurrentThread failed");
        return nullptr;
    }
    attachedHere.vm = keptVm;
    return attached;
}

bool clearPendingException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    // Describe needs the exception still pending, so it comes before the clear.
    env->ExceptionDescribe();
    env->ExceptionClear();
    engine::logf(engine::LogLevel::Warn, kTag, "Java exception cleared: %s", what);
    return true;
}

// Prints nothing, unlike clearPendingException: the callers report a missing class or method in
// their own words.
bool clearLookupFailure(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

}  // namespace tinselfit::jni
