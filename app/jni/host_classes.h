#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace tinselfit::jni {

/// The JNI name ("org/tinselfit/Tinselfit") of a host class given by its simple name, as set
/// in the build; nullptr for a name that is not a host class.
const char* jniClassName(std::string_view simpleName);

/// The signature with every `LSimpleName;` of a host class replaced by its JNI name.
std::string hostSignature(std::string_view signature);

/// Looks every host class up once, from the load hook, where the library's class loader is
/// the one in force, and keeps them. A missing class is logged and left out.
void keepHostClasses(JNIEnv* env);
/// The kept class, else a fresh lookup from the calling thread; nullptr when it cannot be
/// found. The result is a global reference: never delete it.
jclass hostClass(JNIEnv* env, std::string_view simpleName);

}  // namespace tinselfit::jni
