/*
 * Carries calls from other threads to the one thread that runs the game. A single queue under one
 * mutex holds the waiting calls and the drawing thread's id; runQueuedCalls takes the whole batch
 * out and runs it. Finger moves are stored as data and not as closures, so that newer ones can be
 * merged into the last entry when too many wait.
 */
#include "drawing_thread.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>

#include "app/guarded_call.h"
#include "engine/log.h"

namespace tinselfit {
namespace {

/// One waiting entry point: a call, or the moves of some fingers with their delivery.
struct QueuedCall {
    std::function<void()> call;
    std::vector<TouchPoint> moves;
    // Decides which member counts: when set, moves are delivered through it; when null, call is
    // run.
    MovesDelivery deliverMoves = nullptr;

    void run() const {
        if (deliverMoves != nullptr) {
            deliverMoves(moves);
        } else {
            call();
        }
    }
};

struct CallQueue {
    std::mutex mutex;
    // Empty until a thread is claimed; an empty optional equals no thread id, so every caller then
    // counts as being off the drawing thread.
    std::optional<std::thread::id> drawingThread;
    std::vector<QueuedCall> calls;
    // Counts queued entries of moves, not single fingers; merging into an entry leaves it
    // unchanged.
    std::size_t waitingMoves = 0;
    bool coalescingReported = false;
};

CallQueue& queue() {
    static CallQueue instance;
    return instance;
}

/// Puts each finger's newest position into `into`, in place of its older one.
void coalesce(std::vector<TouchPoint>& into, const std::vector<TouchPoint>& newer) {
    // For example, finger 1 at (5, 5) merged with finger 1 at (9, 5) and finger 2 at (3, 3) gives
    // finger 1 at (9, 5) and finger 2 at (3, 3).
    for (const TouchPoint& touch : newer) {
        auto same = std::find_if(into.begin(), into.end(),
                                 [&](const TouchPoint& t) { return t.id == touch.id; });
        if (same != into.end()) {
            *same = touch;
        } else {
            into.push_back(touch);
        }
    }
}

}  // namespace

void claimDrawingThread() {
    CallQueue& q = queue();
    std::lock_guard lock(q.mutex);
    q.drawingThread = std::this_thread::get_id();
}

bool isDrawingThread() {
    CallQueue& q = queue();
    std::lock_guard lock(q.mutex);
    return q.drawingThread == std::this_thread::get_id();
}

// Queues even when called on the drawing thread; the choice to run at once is made in
// onDrawingThread.
void runOnDrawingThread(std::function<void()> call) {
    runGuarded("runOnDrawingThread", [&call] {
        if (!call) {
            return;
        }
        CallQueue& q = queue();
        std::lock_guard lock(q.mutex);
        q.calls.push_back({std::move(call), {}, nullptr});
    });
}

void queueTouchMoves(std::vector<TouchPoint> touches, MovesDelivery deliver) {
    // Asked before the lock below is taken, since isDrawingThread locks the same mutex and a
    // std::mutex cannot be locked twice by one thread.
    if (isDrawingThread()) {
        deliver(touches);
        return;
    }
    CallQueue& q = queue();
    std::lock_guard lock(q.mutex);
    // With 512 entries of moves waiting, the next one is merged, but only into a last entry of the
    // same delivery. If a touch end was queued after them, a new entry is added, so the move
    // cannot overtake it.
    if (q.waitingMoves >= kMovesKeptOneByOne && !q.calls.empty() &&
        q.calls.back().deliverMoves == deliver) {
        if (!q.coalescingReported) {
            q.coalescingReported = true;
            engine::logf(engine::LogLevel::Warn, "tinselfit",
                         "%zu finger moves wait for the drawing thread; newer moves of a finger "
                         "now replace its older waiting one",
                         q.waitingMoves);
        }
        coalesce(q.calls.back().moves, touches);
        return;
    }
    q.calls.push_back({{}, std::move(touches), deliver});
    ++q.waitingMoves;
}

void runQueuedCalls() {
    CallQueue& q = queue();
    std::vector<QueuedCall> due;
    {
        std::lock_guard lock(q.mutex);
        // Taking the batch out lets the calls run without the lock, so a call may itself queue
        // another without deadlock.
        due.swap(q.calls);
        q.waitingMoves = 0;
    }
    // One call that fails takes none of the others with it.
    for (const QueuedCall& call : due) {
        runGuarded("a queued call", [&call] { call.run(); });
    }
}

void releaseDrawingThread() {
    CallQueue& q = queue();
    std::lock_guard lock(q.mutex);
    q.drawingThread.reset();
    q.calls.clear();
    q.waitingMoves = 0;
    q.coalescingReported = false;
}

}  // namespace tinselfit
