#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/image.h"
#include "engine/log.h"

namespace engine {
namespace {

// Beside the target, so that the rename stays within one file system; the process id and a
// counter keep two writers apart.
std::string temporaryPathFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            errno = n == 0 ? EIO : errno;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes and syncs the temporary file. Returns 0 or the errno of the failure.
int writeTemporary(const std::string& temporary, const std::vector<std::uint8_t>& bytes) {
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    if (!writeAll(fd, bytes) || fsync(fd) != 0) {
        error = errno;
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

}  // namespace

bool writePngFileAtomic(const Image& image, const std::string& path) {
    const std::vector<std::uint8_t> bytes = encodePng(image);
    if (bytes.empty()) {
        logf(LogLevel::Error, "engine", "cannot write picture %s: no pixels to encode",
             path.c_str());
        return false;
    }
    const std::string temporary = temporaryPathFor(path);
    int error = writeTemporary(temporary, bytes);
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(temporary.c_str());
        logf(LogLevel::Error, "engine", "cannot write picture %s: %s", path.c_str(),
             std::strerror(error));
        return false;
    }
    return true;
}

}  // namespace engine
