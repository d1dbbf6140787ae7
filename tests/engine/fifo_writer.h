#pragma once

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

/// A FIFO at `path` with a writer standing by: whenever a reader has it open, the writer offers
/// it `payload` (a good file of the kind the path names) and closes. A reader that waits in
/// open() for a writer is so let go at once rather than hanging the test, and shows itself by
/// taking the payload; a reader that never reads a FIFO never sees it.
class FifoWithWriter {
  public:
    FifoWithWriter(std::string path, std::vector<std::uint8_t> payload)
        : path_(std::move(path)), payload_(std::move(payload)) {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        writer_ = std::thread([this] { offer(); });
    }
    ~FifoWithWriter() {
        stopping_ = true;
        writer_.join();
    }
    FifoWithWriter(const FifoWithWriter&) = delete;
    FifoWithWriter& operator=(const FifoWithWriter&) = delete;

    bool made() const { return made_; }

  private:
    void offer() {
        // A reader that closes before the write makes it fail with EPIPE, not end the process.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        while (!stopping_) {
            // Opening the write end without waiting succeeds only while a reader has it open.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            [[maybe_unused]] const ssize_t written = ::write(fd, payload_.data(), payload_.size());
            ::close(fd);
        }
    }

    std::string path_;
    std::vector<std::uint8_t> payload_;
    bool made_ = false;
    std::atomic<bool> stopping_{false};
    std::thread writer_;
};

}  // namespace engine::testing
