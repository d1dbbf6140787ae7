#include "picture_decoding.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "threads_available.h"

namespace engine {
namespace {

/// A phone has 4 to 8 cores; the drawing thread keeps one of them.
constexpr unsigned kMostWorkers = 8;

class DecodingWorkers {
  public:
    DecodingWorkers() {
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        const unsigned count = kThreadsAvailable ? std::min(kMostWorkers, cores - 1) : 0;
        for (unsigned i = 0; i < count; ++i) {
            try {
                threads_.emplace_back([this] { work(); });
            } catch (const std::system_error& error) {
                logf(LogLevel::Warn, "engine", "picture decoding worker not started: %s",
                     error.what());
                break;
            }
        }
    }

    ~DecodingWorkers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

    DecodingWorkers(const DecodingWorkers&) = delete;
    DecodingWorkers& operator=(const DecodingWorkers&) = delete;

    std::future<std::optional<Image>> decode(std::string path) {
        if (threads_.empty()) {
            return std::async(std::launch::deferred, decodePngFile, std::move(path));
        }
        std::packaged_task<std::optional<Image>()> task(
            [path = std::move(path)] { return decodePngFile(path); });
        std::future<std::optional<Image>> result = task.get_future();
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(task));
        }
        wake_.notify_one();
        return result;
    }

  private:
    void work() {
        while (true) {
            std::packaged_task<std::optional<Image>()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_) {
                    return;
                }
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<std::optional<Image>()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace

std::future<std::optional<Image>> decodePngFileOnWorker(std::string path) {
    static DecodingWorkers workers;
    return workers.decode(std::move(path));
}

}  // namespace engine
