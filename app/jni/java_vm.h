#pragma once

#include <jni.h>

namespace tinselfit::jni {

/// Kept by the load hook for the process's lifetime.
void keepJavaVm(JavaVM* vm);
JavaVM* javaVm();

/// The calling thread's environment, attaching the thread to the VM when it is not yet; a
/// thread attached here is detached when it ends. nullptr when there is no VM.
JNIEnv* attachedEnv();

/// Clears a pending exception, printing it and logging `what`. True when there was one.
bool clearPendingException(JNIEnv* env, const char* what);
/// Clears the exception that a failed class or method lookup leaves. True when there was one.
bool clearLookupFailure(JNIEnv* env);

/// An entry of a RegisterNatives table.
inline JNINativeMethod nativeMethod(const char* name, const char* signature, void* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), function};
}

}  // namespace tinselfit::jni
