/*
 * Holds two adjustable delays, both zero at first, that make the writing and decoding threads
 * sleep before their work.
 */
#include "slow_workers.h"

#include <atomic>
#include <thread>

#include "engine/slow_workers.h"

namespace engine {
namespace {

using Rep = std::chrono::microseconds::rep;

std::atomic<Rep> writeDelay{0};
std::atomic<Rep> decodeDelay{0};

void waitFor(const std::atomic<Rep>& delay) {
    // Loaded once, so the value tested is the value slept even if another thread changes the delay
    // in between.
    const Rep microseconds = delay;
    if (microseconds > 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    }
}

}  // namespace

void slowBackgroundWorkers(std::chrono::microseconds eachWrite,
                           std::chrono::microseconds eachDecode) {
    writeDelay = eachWrite.count();
    decodeDelay = eachDecode.count();
}

void waitAsASlowWriter() {
    waitFor(writeDelay);
}

void waitAsASlowDecoder() {
    waitFor(decodeDelay);
}

}  // namespace engine
