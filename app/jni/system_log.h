#pragma once

namespace tinselfit::jni {

/// Sends the engine's log where the platform keeps it: Android's log (logcat) where the library
/// was built with it, the engine's stderr lines otherwise. Called by the load hook, before the
/// library starts any thread.
void useSystemLog();

}  // namespace tinselfit::jni
