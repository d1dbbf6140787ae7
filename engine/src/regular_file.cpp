/*
 * Reads a regular file, or its first bytes, into memory through one descriptor that is opened,
 * checked with fstat and then read until the expected size or the end of the file. Each failure
 * returns early with empty bytes and a problem text, and the descriptor closes itself on every
 * path.
 */
#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

/// Closes the descriptor when the read is over, however it ends.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    // A copy would close the same descriptor twice.
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }

  private:
    int fd_;
};

ResourceBytes failed(std::string problem) {
    return ResourceBytes{{}, std::move(problem)};
}

std::string openProblem(int error) {
    return error == ENOENT || error == ENOTDIR ? "not found" : std::strerror(error);
}

}  // namespace

ResourceBytes readRegularFile(const std::string& path, std::size_t most, ReadPart part) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        return failed(openProblem(errno));
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        return failed(std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return failed("not a regular file");
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    // Only a whole read refuses a file over the limit; otherwise the size is cut to it, so a
    // 5000-byte file with a limit of 12 gives 12 bytes.
    if (part == ReadPart::Whole && size > most) {
        return failed("larger than " + std::to_string(most) + " bytes");
    }
    ResourceBytes read;
    read.bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(size, most)));
    std::size_t got = 0;
    while (got < read.bytes.size()) {
        // read may return fewer bytes than asked, so each turn continues at the offset reached.
        const ssize_t n = ::read(file.get(), read.bytes.data() + got, read.bytes.size() - got);
        // A signal interrupted the call before any data came; this is no failure, so it is tried
        // again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return failed(std::strerror(errno));
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    // A file cut short since fstat gives what it has: the readers check what they got.
    read.bytes.resize(got);
    return read;
}

}  // namespace engine
