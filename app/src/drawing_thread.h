#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "app/entry_points.h"

namespace tinselfit {

/// The thread of the latest nativeInit call runs the game: a host that draws on a new thread
/// after its surface was made again hands the game over to it. Before the first call no thread
/// is the drawing thread and every entry point is queued.
void claimDrawingThread();
bool isDrawingThread();
/// Runs the calls queued by runOnDrawingThread and queueTouchMoves, in the order they came.
/// Calls queued while they run wait for the next frame.
void runQueuedCalls();
/// Forgets the drawing thread and drops every queued call.
void releaseDrawingThread();

/// Hands moved fingers to the game on the drawing thread.
using MovesDelivery = void (*)(const std::vector<TouchPoint>& touches);

/// Moves beyond this many waiting for one frame coalesce: a finger's newer position replaces
/// its older one in the last queued moves, when nothing else was queued after them.
inline constexpr std::size_t kMovesKeptOneByOne = 512;

/// Runs `deliver(touches)` now on the drawing thread, else queues it like runOnDrawingThread.
/// Nothing else the queue holds is ever dropped or merged: only moves coalesce, past
/// kMovesKeptOneByOne waiting ones (logged once).
void queueTouchMoves(std::vector<TouchPoint> touches, MovesDelivery deliver);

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
