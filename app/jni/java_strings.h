#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace tinselfit::jni {

/// A new local Java string from UTF-8 text; malformed bytes become U+FFFD. nullptr (with the
/// exception cleared) when the VM is out of memory.
jstring newJavaString(JNIEnv* env, std::string_view utf8);

/// The text of a Java string as UTF-8; empty for null.
std::string fromJavaString(JNIEnv* env, jstring text);

}  // namespace tinselfit::jni
