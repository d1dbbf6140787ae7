#include "drawing_thread.h"

#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "app/entry_points.h"
#include "engine/log.h"

namespace tinselfit {
namespace {

/// Beyond this many waiting calls a host is flooding us (a touch storm while the drawing thread
/// stalls); later calls are dropped until the queue has been run.
constexpr std::size_t kMostQueuedCalls = 4096;

struct CallQueue {
    std::mutex mutex;
    std::optional<std::thread::id> drawingThread;
    std::vector<std::function<void()>> calls;
    bool overflowReported = false;
};

CallQueue& queue() {
    static CallQueue instance;
    return instance;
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

void runOnDrawingThread(std::function<void()> call) {
    if (!call) {
        return;
    }
    CallQueue& q = queue();
    std::lock_guard lock(q.mutex);
    if (q.calls.size() >= kMostQueuedCalls) {
        if (!q.overflowReported) {
            engine::logf(engine::LogLevel::Warn, "tinselfit",
                         "%zu calls wait for the drawing thread; dropping more until it runs",
                         q.calls.size());
            q.overflowReported = true;
        }
        return;
    }
    q.calls.push_back(std::move(call));
}

void runQueuedCalls() {
    CallQueue& q = queue();
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(q.mutex);
        due.swap(q.calls);
        q.overflowReported = false;
    }
    for (auto& call : due) {
        call();
    }
}

void releaseDrawingThread() {
    CallQueue& q = queue();
    std::lock_guard lock(q.mutex);
    q.drawingThread.reset();
    q.calls.clear();
    q.overflowReported = false;
}

}  // namespace tinselfit
