#include "system_log.h"

namespace tinselfit::jni {

// Built without Android's log library: the engine's own stderr lines stay.
void useSystemLog() {}

}  // namespace tinselfit::jni
