#pragma once

#include <jni.h>

#include <span>

namespace tinselfit::jni {

/// The static natives of the host's AndroidJNI class: ScaleMyView(String), saveShareCallback(),
/// isAdColonyAdAvailable(), AdColonyVideoShown().
std::span<const JNINativeMethod> androidJniNatives();

}  // namespace tinselfit::jni
