/*
 * Receives the host's four static Java callbacks and passes each on to the game's entry point of
 * the same purpose. Every native runs inside runGuarded, so a C++ exception is logged and Java
 * sees a normal return.
 */
#include "android_jni_natives.h"

#include "app/entry_points.h"
#include "app/guarded_call.h"
#include "java_strings.h"
#include "java_vm.h"

namespace tinselfit::jni {
namespace {

void JNICALL scaleMyView(JNIEnv* env, jclass, jstring text) {
    runGuarded("ScaleMyView", [&] { ScaleMyView(fromJavaString(env, text)); });
}

void JNICALL saveShareDone(JNIEnv*, jclass) {
    runGuarded("saveShareCallback", [&] { saveShareCallback(); });
}

void JNICALL adColonyAdAvailable(JNIEnv*, jclass) {
    runGuarded("isAdColonyAdAvailable", [&] { isAdColonyAdAvailable(); });
}

void JNICALL adColonyVideoShown(JNIEnv*, jclass) {
    runGuarded("AdColonyVideoShown", [&] { AdColonyVideoShown(); });
}

// The cast to void* hides a native's parameters from the compiler, so each signature must be kept
// in step with its function by hand.
const JNINativeMethod kMethods[] = {
    nativeMethod("ScaleMyView", "(Ljava/lang/String;)V", reinterpret_cast<void*>(&scaleMyView)),
    nativeMethod("saveShareCallback", "()V", reinterpret_cast<void*>(&saveShareDone)),
    nativeMethod("isAdColonyAdAvailable", "()V", reinterpret_cast<void*>(&adColonyAdAvailable)),
    nativeMethod("AdColonyVideoShown", "()V", reinterpret_cast<void*>(&adColonyVideoShown)),
};

}  // namespace

std::span<const JNINativeMethod> androidJniNatives() {
    return kMethods;
}

}  // namespace tinselfit::jni
