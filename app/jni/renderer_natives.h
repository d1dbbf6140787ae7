#pragma once

#include <jni.h>

#include <span>

namespace tinselfit::jni {

/// The static natives of the host's renderer class (docs/host-interface.md lists them).
std::span<const JNINativeMethod> rendererNatives();

}  // namespace tinselfit::jni
