#pragma once

#include "engine/buffered_store.h"
#include "engine/log.h"

namespace engine::testing {

constexpr float kStoreFrameSeconds = 1.0f / 60.0f;

/// The game's frames as the store sees them, each ending with its write of what is pending;
/// what the store logs meanwhile goes to `log`.
inline void storeFrames(BufferedStore& store, int count, LogSink& log) {
    ScopedLogSink scope(log);
    for (int i = 0; i < count; ++i) {
        store.writePending(kStoreFrameSeconds);
    }
}

}  // namespace engine::testing
