#include "picture_writes.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "slow_workers.h"
#include "threads_available.h"

namespace engine {
namespace {

void lowerThisThreadsPriority() {
#if defined(__linux__)
    // How much less than the game's threads an unhurried write's thread asks of the processor,
    // in nice steps: a little, so that the drawing thread and the rasterizer come first while
    // the write still ends within a few frames on a busy processor.
    constexpr int kUnhurriedNiceness = 5;
    constexpr int kLeastPriority = 19;
    // On Linux a thread id names the thread alone, which started with its creator's value;
    // failing, the write goes on as it is.
    const auto self = static_cast<id_t>(gettid());
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, self);
    if (errno == 0) {
        setpriority(PRIO_PROCESS, self, std::min(kLeastPriority, now + kUnhurriedNiceness));
    }
#endif
}

/// Turns upright, encodes and writes the picture on a thread of its own, at a lower priority
/// and on that thread alone, while the writing thread waits; in place where none can start.
bool writeAside(const std::function<Image()>& picture, const std::string& path) {
    if (!kThreadsAvailable) {
        return writePngFileNow(picture(), path, 1);
    }
    bool written = false;
    try {
        std::thread aside([&] {
            lowerThisThreadsPriority();
            written = writePngFileNow(picture(), path, 1);
        });
        aside.join();
        return written;
    } catch (const std::system_error& error) {
        logf(LogLevel::Warn, "engine", "picture %s written without a thread of its own: %s",
             path.c_str(), error.what());
        return writePngFileNow(picture(), path, 1);
    }
}

/// One thread that writes pictures in the order they were handed to it, and what each path's
/// last write came to, so that a reader can wait for it.
class PictureWriter {
  public:
    PictureWriter() = default;
    /// Pictures handed over are written before the process goes on ending.
    ~PictureWriter() {
        {
            std::lock_guard lock(mutex_);
            // Set under the lock, so the thread cannot test its condition, miss the notification
            // and sleep on while the join waits for it.
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    std::shared_future<bool> write(std::function<Image()> picture, std::string path,
                                   WritePace pace) {
        std::packaged_task<bool()> task([picture = std::move(picture), path, pace] {
            return pace == WritePace::Unhurried ? writeAside(picture, path)
                                                : writePngFileNow(picture(), path);
        });
        std::shared_future<bool> result = task.get_future().share();
        std::unique_lock lock(mutex_);
        writes_.insert_or_assign(path, result);
        if (!started()) {
            // No thread: written in place, still known to readers as the path's last write.
            lock.unlock();
            task();
            return result;
        }
        queue_.push_back(std::move(task));
        lock.unlock();
        wake_.notify_one();
        return result;
    }

    // A path with no recorded write counts as a success and returns at once.
    bool wait(const std::string& path) {
        std::shared_future<bool> last;
        {
            std::lock_guard lock(mutex_);
            const auto it = writes_.find(path);
            if (it == writes_.end()) {
                return true;
            }
            // Copying the future lets the lock go before the wait, and the copy stays valid if the
            // entry is replaced or erased meanwhile.
            last = it->second;
        }
        return last.get();
    }

    void waitForEvery() {
        std::vector<std::shared_future<bool>> all;
        {
            std::lock_guard lock(mutex_);
            for (const auto& entry : writes_) {
                all.push_back(entry.second);
            }
        }
        for (const std::shared_future<bool>& each : all) {
            // Waiting without get leaves failures and stored exceptions to whoever asks for that
            // path.
            each.wait();
        }
    }

    void forget(const std::string& path) {
        std::lock_guard lock(mutex_);
        // Only the record goes; a task still in the queue is not cancelled.
        writes_.erase(path);
    }

  private:
    /// Starts the thread on first use; false where none can run. Called with the lock held.
    bool started() {
        if (thread_.joinable()) {
            return true;
        }
        if (!kThreadsAvailable || cannotStart_) {
            return false;
        }
        try {
            // The new thread first needs the mutex that write still holds, so it sees the queue
            // once the first task is in it.
            thread_ = std::thread([this] { work(); });
        } catch (const std::system_error& error) {
            logf(LogLevel::Warn, "engine", "picture writer not started: %s", error.what());
            // Remembered, so later writes run in place without another attempt or warning.
            cannotStart_ = true;
        }
        return thread_.joinable();
    }

    void work() {
        while (true) {
            std::packaged_task<bool()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty()) {
                    return;
                }
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            waitAsASlowWriter();
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<bool()>> queue_;
    std::map<std::string, std::shared_future<bool>> writes_;
    std::thread thread_;
    bool stopping_ = false;
    bool cannotStart_ = false;
};

PictureWriter& writer() {
    static PictureWriter instance;
    return instance;
}

}  // namespace

std::shared_future<bool> writePngFileAtomicLater(Image image, std::string path) {
    return writer().write([image = std::move(image)]() mutable { return std::move(image); },
                          std::move(path), WritePace::Soon);
}

std::shared_future<bool> writePngFileAtomicLater(std::function<Image()> picture, std::string path,
                                                 WritePace pace) {
    return writer().write(std::move(picture), std::move(path), pace);
}

bool waitForPictureWrite(const std::string& path) {
    return writer().wait(path);
}

void forgetPictureWrite(const std::string& path) {
    writer().forget(path);
}

void waitForEveryPictureWrite() {
    writer().waitForEvery();
}

}  // namespace engine
