#include "android_jni_natives.h"

#include "app/entry_points.h"
#include "java_strings.h"

namespace tinselfit::jni {
namespace {

void JNICALL scaleMyView(JNIEnv* env, jclass, jstring text) {
    ScaleMyView(fromJavaString(env, text));
}

void JNICALL saveShareDone(JNIEnv*, jclass) { saveShareCallback(); }

void JNICALL adColonyAdAvailable(JNIEnv*, jclass) { isAdColonyAdAvailable(); }

void JNICALL adColonyVideoShown(JNIEnv*, jclass) { AdColonyVideoShown(); }

const JNINativeMethod kMethods[] = {
    {const_cast<char*>("ScaleMyView"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&scaleMyView)},
    {const_cast<char*>("saveShareCallback"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&saveShareDone)},
    {const_cast<char*>("isAdColonyAdAvailable"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&adColonyAdAvailable)},
    {const_cast<char*>("AdColonyVideoShown"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(&adColonyVideoShown)},
};

}  // namespace

std::span<const JNINativeMethod> androidJniNatives() { return kMethods; }

}  // namespace tinselfit::jni
