#include "picture_decoding.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "slow_workers.h"
#include "threads_available.h"

namespace engine {
namespace {

/// A phone has 4 to 8 cores; the drawing thread keeps one of them.
constexpr unsigned kMostWorkers = 8;
/// Decoded pixels that may wait to be collected: a few large pictures, enough to keep every
/// worker busy while the drawing thread uploads, far less than a scene's whole set.
constexpr std::size_t kUncollectedBudgetBytes = std::size_t{4} << 20;

struct Task {
    std::packaged_task<DecodedPicture()> run;
    std::size_t bytes = 0;
    std::uint64_t id = 0;
};

/// The queue and the budget, shared by the workers and by every decode's share. Never
/// destroyed: a picture held until the process's end gives its share back after the workers
/// have stopped.
struct DecodingState {
    /// A decode may start when nothing is reserved (a picture larger than the whole budget
    /// still decodes) or when it fits beside what is.
    bool mayStartNext() const {
        return reserved == 0 || reserved + queue.front().bytes <= kUncollectedBudgetBytes;
    }

    /// The queued task `id`, taken out of the queue and its bytes reserved; nothing when a
    /// worker has it already.
    std::optional<Task> take(std::uint64_t id) {
        std::lock_guard lock(mutex);
        const auto it = std::find_if(queue.begin(), queue.end(),
                                     [id](const Task& task) { return task.id == id; });
        if (it == queue.end()) {
            return std::nullopt;
        }
        Task task = std::move(*it);
        queue.erase(it);
        reserved += task.bytes;
        return task;
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Task> queue;
    std::size_t reserved = 0;
    std::uint64_t lastId = 0;
    bool stopping = false;
};

DecodingState& state() {
    static DecodingState* const shared = new DecodingState;
    return *shared;
}

class DecodingWorkers {
  public:
    DecodingWorkers() {
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        const unsigned count = kThreadsAvailable ? std::min(kMostWorkers, cores - 1) : 0;
        for (unsigned i = 0; i < count; ++i) {
            try {
                threads_.emplace_back(work);
            } catch (const std::system_error& error) {
                logf(LogLevel::Warn, "engine", "picture decoding worker not started: %s",
                     error.what());
                break;
            }
        }
    }

    ~DecodingWorkers() {
        DecodingState& s = state();
        {
            std::lock_guard lock(s.mutex);
            s.stopping = true;
            s.queue.clear();
        }
        s.wake.notify_all();
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

    DecodingWorkers(const DecodingWorkers&) = delete;
    DecodingWorkers& operator=(const DecodingWorkers&) = delete;

    PictureDecoding decode(PictureBytesRead read, PictureSize placed) {
        if (threads_.empty()) {
            return {std::async(std::launch::deferred,
                               [read = std::move(read), placed] {
                                   return decodePlacedPicture(read(), placed);
                               }),
                    0};
        }
        const std::size_t bytes = static_cast<std::size_t>(placed.width) * placed.height * 4;
        // The share exists before the decode starts, so that a decode that throws gives it back.
        Task task{std::packaged_task<DecodedPicture()>([read = std::move(read), placed, bytes] {
                      DecodeBudgetShare share(bytes);
                      DecodedPicture decoded = decodePlacedPicture(read(), placed);
                      decoded.share = std::move(share);
                      return decoded;
                  }),
                  bytes};
        PictureDecoding result{task.run.get_future(), 0};
        DecodingState& s = state();
        {
            std::lock_guard lock(s.mutex);
            task.id = result.task = ++s.lastId;
            s.queue.push_back(std::move(task));
        }
        s.wake.notify_one();
        return result;
    }

  private:
    static void work() {
        DecodingState& s = state();
        while (true) {
            Task task;
            {
                std::unique_lock lock(s.mutex);
                s.wake.wait(lock,
                            [&s] { return s.stopping || (!s.queue.empty() && s.mayStartNext()); });
                if (s.stopping) {
                    return;
                }
                task = std::move(s.queue.front());
                s.queue.pop_front();
                s.reserved += task.bytes;
            }
            waitAsASlowDecoder();
            task.run();
        }
    }

    std::vector<std::thread> threads_;
};

DecodingWorkers& workers() {
    static DecodingWorkers instance;
    return instance;
}

void giveBack(std::size_t bytes) {
    DecodingState& s = state();
    {
        std::lock_guard lock(s.mutex);
        s.reserved -= std::min(bytes, s.reserved);
    }
    s.wake.notify_all();
}

}  // namespace

DecodeBudgetShare& DecodeBudgetShare::operator=(DecodeBudgetShare&& other) noexcept {
    if (this != &other) {
        if (bytes_ != 0) {
            giveBack(bytes_);
        }
        bytes_ = other.bytes_;
        other.bytes_ = 0;
    }
    return *this;
}

DecodeBudgetShare::~DecodeBudgetShare() {
    if (bytes_ != 0) {
        giveBack(bytes_);
    }
}

DecodedPicture decodePlacedPicture(const ResourceBytes& read, PictureSize placed) {
    DecodedPicture decoded;
    if (const std::optional<PictureSize> found =
            read.ok() ? pngHeaderSize(read.bytes) : std::nullopt;
        found && (found->width != placed.width || found->height != placed.height)) {
        decoded.otherSize = found;
        return decoded;
    }
    decoded.image = decodePictureBytes(read);
    return decoded;
}

PictureDecoding decodePictureOnWorker(PictureBytesRead read, PictureSize placed) {
    return workers().decode(std::move(read), placed);
}

DecodedPicture collectDecode(PictureDecoding& decoding) {
    if (decoding.task != 0) {
        if (std::optional<Task> task = state().take(decoding.task)) {
            task->run();
        }
    }
    return decoding.result.get();
}

}  // namespace engine
