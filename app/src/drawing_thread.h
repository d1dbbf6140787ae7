#pragma once

#include <utility>

#include "app/entry_points.h"

namespace tinselfit {

/// The thread of the latest nativeInit call runs the game: a host that draws on a new thread
/// after its surface was made again hands the game over to it. Before the first call no thread
/// is the drawing thread and every entry point is queued.
void claimDrawingThread();
bool isDrawingThread();
/// Runs the calls queued by runOnDrawingThread, in the order they came. Calls queued while
/// they run wait for the next frame.
void runQueuedCalls();
/// Forgets the drawing thread and drops every queued call.
void releaseDrawingThread();

/// Runs `call` now on the drawing thread, else queues it for the start of the next frame.
template <class Call>
void onDrawingThread(Call&& call) {
    if (isDrawingThread()) {
        call();
    } else {
        runOnDrawingThread(std::forward<Call>(call));
    }
}

}  // namespace tinselfit
