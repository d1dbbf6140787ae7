#pragma once

#include <chrono>

namespace engine {

/// For tests that play the game as a heavily loaded machine would: from now on each picture
/// write that the writing thread takes up first waits `eachWrite` there, and each decode that
/// a decoding worker takes up waits `eachDecode`. Zero, the value at load, waits nothing. Safe
/// from any thread.
void slowBackgroundWorkers(std::chrono::microseconds eachWrite,
                           std::chrono::microseconds eachDecode);

}  // namespace engine
