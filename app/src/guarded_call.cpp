#include "app/guarded_call.h"

#include "engine/log.h"

namespace tinselfit {

void logEscapedException(const char* entry, const char* what) noexcept {
    try {
        engine::logf(engine::LogLevel::Error, "tinselfit", "%s stopped: %s", entry, what);
    } catch (...) {
        // Even the log line could not be made (no memory left): the call is dropped silently.
    }
}

}  // namespace tinselfit
