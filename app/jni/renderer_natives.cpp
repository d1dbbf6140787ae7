/*
 * Receives the native calls of the host's renderer and passes them to the game's entry points.
 * Each function does its work inside runGuarded, so that a failure ends at this boundary and does
 * not unwind into the VM. The touch functions share readTouches, which copies the Java arrays into
 * a vector, so a touch that waits in a queue holds no JNI reference. The table at the end ties the
 * functions to their Java names and signatures for the load hook to register.
 */
#include "renderer_natives.h"

#include <algorithm>
#include <vector>

#include "app/entry_points.h"
#include "app/guarded_call.h"
#include "java_strings.h"
#include "java_vm.h"
#include "jni_platform.h"

namespace tinselfit::jni {
namespace {

/// More fingers than any screen reports; the rest of an oversized event is dropped.
constexpr jsize kMostTouches = 32;

/// The touches of one event from three parallel arrays (ids, view x, view y). Arrays of unequal
/// length give as many touches as the shortest.
std::vector<TouchPoint> readTouches(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    // GetArrayLength must not be given null, so an event with a missing array counts as one
    // without touches.
    if (ids == nullptr || xs == nullptr || ys == nullptr) {
        return {};
    }
    // With 3 ids, 2 xs and 3 ys the count is 2, so the copies below stay inside every array; with
    // 40 of each it is 32 and the last 8 are dropped.
    const jsize count = std::min(
        {env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys), kMostTouches});
    std::vector<jint> idValues(static_cast<std::size_t>(count));
    std::vector<jfloat> xValues(idValues.size());
    std::vector<jfloat> yValues(idValues.size());
    env->GetIntArrayRegion(ids, 0, count, idValues.data());
    env->GetFloatArrayRegion(xs, 0, count, xValues.data());
    env->GetFloatArrayRegion(ys, 0, count, yValues.data());
    // The event is given up whole after an exception: the buffers start as zeros, and entries that
    // were not filled would pass for touches at 0, 0.
    if (clearPendingException(env, "reading touches")) {
        return {};
    }
    std::vector<TouchPoint> touches;
    touches.reserve(idValues.size());
    for (std::size_t i = 0; i < idValues.size(); ++i) {
        touches.push_back({idValues[i], xValues[i], yValues[i]});
    }
    return touches;
}

void JNICALL setFolders(JNIEnv* env, jclass, jstring resourceFolder, jstring writableFolder) {
    runGuarded("nativeSetFolders", [&] {
        setHostFolders(fromJavaString(env, resourceFolder), fromJavaString(env, writableFolder));
    });
}

void JNICALL init(JNIEnv*, jclass, jint width, jint height) {
    runGuarded("nativeInit", [&] {
        // Comes first because nativeInit may launch the game at once, and launch works with the
        // platform setup it finds.
        preparePlatform(width, height);
        nativeInit(width, height);
    });
}

void JNICALL render(JNIEnv*, jclass, jfloat seconds) {
    runGuarded("nativeRender", [&] { renderFrame(seconds); });
}

void JNICALL touchesBegin(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    runGuarded("nativeTouchesBegin", [&] { touchesBegan(readTouches(env, ids, xs, ys)); });
}

void JNICALL touchesMove(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    runGuarded("nativeTouchesMove", [&] { touchesMoved(readTouches(env, ids, xs, ys)); });
}

void JNICALL touchesEnd(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    runGuarded("nativeTouchesEnd", [&] { touchesEnded(readTouches(env, ids, xs, ys)); });
}

void JNICALL touchesCancel(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    runGuarded("nativeTouchesCancel", [&] { touchesCancelled(readTouches(env, ids, xs, ys)); });
}

void JNICALL keyBack(JNIEnv*, jclass) {
    runGuarded("nativeKeyBack", [&] { backKeyPressed(); });
}

// Off the drawing thread this only queues the pause, which then takes effect when the next frame
// is rendered.
void JNICALL onPause(JNIEnv*, jclass) {
    runGuarded("nativeOnPause", [&] { enterBackground(); });
}

void JNICALL onResume(JNIEnv*, jclass) {
    runGuarded("nativeOnResume", [&] { enterForeground(); });
}

// The casts to void* hide the parameter types from the compiler, so each signature has to be kept
// in step by hand with the function's parameters after env and class: (II)V stands for the two
// jints of init, ([I[F[F)V for one int array and two float arrays.
const JNINativeMethod kMethods[] = {
    nativeMethod("nativeSetFolders", "(Ljava/lang/String;Ljava/lang/String;)V",
                 reinterpret_cast<void*>(&setFolders)),
    nativeMethod("nativeInit", "(II)V", reinterpret_cast<void*>(&init)),
    nativeMethod("nativeRender", "(F)V", reinterpret_cast<void*>(&render)),
    nativeMethod("nativeTouchesBegin", "([I[F[F)V", reinterpret_cast<void*>(&touchesBegin)),
    nativeMethod("nativeTouchesMove", "([I[F[F)V", reinterpret_cast<void*>(&touchesMove)),
    nativeMethod("nativeTouchesEnd", "([I[F[F)V", reinterpret_cast<void*>(&touchesEnd)),
    nativeMethod("nativeTouchesCancel", "([I[F[F)V", reinterpret_cast<void*>(&touchesCancel)),
    nativeMethod("nativeKeyBack", "()V", reinterpret_cast<void*>(&keyBack)),
    nativeMethod("nativeOnPause", "()V", reinterpret_cast<void*>(&onPause)),
    nativeMethod("nativeOnResume", "()V", reinterpret_cast<void*>(&onResume)),
};

}  // namespace

// The span refers to the static table above, so it stays valid after the return.
std::span<const JNINativeMethod> rendererNatives() {
    return kMethods;
}

}  // namespace tinselfit::jni
