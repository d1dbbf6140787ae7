#pragma once

namespace engine {

/// False in a web page built without shared memory: it has no threads, and starting one fails,
/// so callers do the work in place instead.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

}  // namespace engine
