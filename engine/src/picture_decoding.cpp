#include "picture_decoding.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "cpus_allowed.h"
#include "engine/log.h"
#include "engine/premultiplied_alpha.h"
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

}  // namespace

/// The queue and the budget, shared by the workers and by every decode's share, which may
/// outlive the workers.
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

    void giveBack(std::size_t bytes) {
        {
            std::lock_guard lock(mutex);
            reserved -= std::min(bytes, reserved);
        }
        wake.notify_all();
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Task> queue;
    std::size_t reserved = 0;
    std::uint64_t lastId = 0;
    bool stopping = false;
};

struct PictureDecoders::Threads {
    std::vector<std::thread> running;
};

namespace {

void work(DecodingState& s) {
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

}  // namespace

DecodeBudgetShare& DecodeBudgetShare::operator=(DecodeBudgetShare&& other) noexcept {
    if (this != &other) {
        giveBack();
        state_ = std::move(other.state_);
        bytes_ = other.bytes_;
        other.bytes_ = 0;
    }
    return *this;
}

DecodeBudgetShare::~DecodeBudgetShare() {
    giveBack();
}

void DecodeBudgetShare::giveBack() {
    if (state_ && bytes_ != 0) {
        state_->giveBack(bytes_);
    }
    bytes_ = 0;
}

DecodedPicture decodePlacedPicture(const ResourceBytes& read, PictureSize placed,
                                   bool premultiply) {
    DecodedPicture decoded;
    if (const std::optional<PictureSize> found =
            read.ok() ? pngHeaderSize(read.bytes) : std::nullopt;
        found && (found->width != placed.width || found->height != placed.height)) {
        decoded.otherSize = found;
        return decoded;
    }
    decoded.image = decodePictureBytes(read);
    if (premultiply && decoded.image) {
        premultiplyInPlace(*decoded.image);
        decoded.premultiplied = true;
    }
    return decoded;
}

unsigned decodingWorkersFor(unsigned cpus) {
    return std::clamp(cpus, 2u, kMostWorkers + 1) - 1;
}

PictureDecoders::PictureDecoders()
    : state_(std::make_shared<DecodingState>()), threads_(std::make_unique<Threads>()) {
    const unsigned count = kThreadsAvailable ? decodingWorkersFor(cpusThisThreadMayUse()) : 0;
    for (unsigned i = 0; i < count; ++i) {
        try {
            threads_->running.emplace_back(work, std::ref(*state_));
        } catch (const std::system_error& error) {
            logf(LogLevel::Warn, "engine", "picture decoding worker not started: %s", error.what());
            break;
        }
    }
}

PictureDecoders::~PictureDecoders() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        state_->queue.clear();
    }
    state_->wake.notify_all();
    for (std::thread& thread : threads_->running) {
        thread.join();
    }
}

std::size_t PictureDecoders::workers() const {
    return threads_->running.size();
}

PictureDecoding PictureDecoders::decode(PictureBytesRead read, PictureSize placed,
                                        bool premultiply) {
    if (threads_->running.empty()) {
        return {std::async(std::launch::deferred,
                           [read = std::move(read), placed, premultiply] {
                               return decodePlacedPicture(read(), placed, premultiply);
                           }),
                0};
    }
    const std::size_t bytes = static_cast<std::size_t>(placed.width) * placed.height * 4;
    // The share exists before the decode starts, so that a decode that throws gives it back.
    Task task{std::packaged_task<DecodedPicture()>(
                  [read = std::move(read), placed, premultiply, bytes, state = state_] {
                      DecodeBudgetShare share(state, bytes);
                      DecodedPicture decoded = decodePlacedPicture(read(), placed, premultiply);
                      decoded.share = std::move(share);
                      return decoded;
                  }),
              bytes};
    PictureDecoding result{task.run.get_future(), 0};
    {
        std::lock_guard lock(state_->mutex);
        task.id = result.task = ++state_->lastId;
        state_->queue.push_back(std::move(task));
    }
    state_->wake.notify_one();
    return result;
}

DecodedPicture PictureDecoders::collect(PictureDecoding& decoding) {
    if (decoding.task != 0) {
        if (std::optional<Task> task = state_->take(decoding.task)) {
            task->run();
        }
    }
    return decoding.result.get();
}

}  // namespace engine
