#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/image.h"
#include "engine/log.h"
#include "picture_writes.h"

namespace engine {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
/// A folder full of clashing names is given up on after this many.
constexpr int kMostTemporaryNames = 1000;

// Beside the target, so that the rename stays within one file system; the process id and a
// number keep writers apart.
std::string temporaryPathFor(const std::string& path, int number) {
    return path + std::string(kTemporaryMark) + std::to_string(getpid()) + "-" +
           std::to_string(number);
}

/// The number that `text` holds, when `text` is exactly how std::to_string writes a positive
/// number (no sign, no leading zero, no other character).
std::optional<long long> positiveNumber(std::string_view text) {
    long long number = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size() || number <= 0 ||
        std::to_string(number) != text) {
        return std::nullopt;
    }
    return number;
}

/// The writer's process id when `fileName` is exactly a temporary name that temporaryPathFor
/// gives beside a file named `target`: "<target>.tmp-<pid>-<n>"; 0 for any other name.
pid_t writerOfTemporary(std::string_view fileName, std::string_view target) {
    if (fileName.size() <= target.size() + kTemporaryMark.size() ||
        fileName.substr(0, target.size()) != target ||
        fileName.substr(target.size(), kTemporaryMark.size()) != kTemporaryMark) {
        return 0;
    }
    const std::string_view rest = fileName.substr(target.size() + kTemporaryMark.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) {
        return 0;
    }
    const std::optional<long long> writer = positiveNumber(rest.substr(0, dash));
    const std::optional<long long> number = positiveNumber(rest.substr(dash + 1));
    if (!writer || !number || *number > kMostTemporaryNames ||
        *writer > std::numeric_limits<pid_t>::max()) {
        return 0;
    }
    return static_cast<pid_t>(*writer);
}

/// The writer's process id when `fileName` is a temporary name beside one of `targets`; else 0.
pid_t writerOfTemporaryOfAny(std::string_view fileName, const std::vector<std::string>& targets) {
    for (const std::string& target : targets) {
        if (const pid_t writer = writerOfTemporary(fileName, target); writer != 0) {
            return writer;
        }
    }
    return 0;
}

/// True when no process has the id, or it is this process (whose writes end before they return).
bool writerIsGone(pid_t writer) {
    return writer == getpid() || (kill(writer, 0) != 0 && errno == ESRCH);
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

// Creates the first free temporary name beside `path`, which it sets. Returns the file's
// descriptor, or -1 with errno set.
int createTemporary(const std::string& path, std::string& temporary) {
    for (int number = 1; number <= kMostTemporaryNames; ++number) {
        temporary = temporaryPathFor(path, number);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // A name left by a writer that died before its rename, or taken by another writer.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

/// Closes `fd`, keeping the first failure's errno. True when both went well.
bool syncAndClose(int fd) {
    const bool synced = fsync(fd) == 0;
    const int error = errno;
    const bool closed = close(fd) == 0;
    if (!synced) {
        errno = error;
    }
    return synced && closed;
}

// Writes a new temporary file beside `path`, whose name it sets, makes its bytes durable and
// only then renames it into place: a crash at any moment leaves the old file or the whole new
// one. Returns 0 or the errno of the failure.
int writeAndRename(const std::string& path, std::string& temporary,
                   const std::vector<std::uint8_t>& bytes) {
    const int fd = createTemporary(path, temporary);
    if (fd < 0) {
        const int error = errno;
        temporary.clear();
        return error;
    }
    if (!writeAll(fd, bytes)) {
        const int error = errno;
        close(fd);
        return error;
    }
    if (!syncAndClose(fd) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        return errno;
    }
    temporary.clear();
    return 0;
}

}  // namespace

bool writePngFileNow(const Image& image, const std::string& path, unsigned threads) {
    const std::vector<std::uint8_t> bytes =
        threads == 0 ? encodePng(image) : encodePng(image, threads);
    if (bytes.empty()) {
        logf(LogLevel::Error, "engine", "cannot write picture %s: no pixels to encode",
             path.c_str());
        return false;
    }
    std::string temporary;
    const int error = writeAndRename(path, temporary, bytes);
    if (error != 0) {
        if (!temporary.empty()) {
            unlink(temporary.c_str());
        }
        logf(LogLevel::Error, "engine", "cannot write picture %s: %s", path.c_str(),
             std::strerror(error));
        return false;
    }
    return true;
}

bool writePngFileAtomic(const Image& image, const std::string& path) {
    // A write of the same file still under way would otherwise land after this one.
    waitForPictureWrite(path);
    forgetPictureWrite(path);
    return writePngFileNow(image, path);
}

void removeStaleTemporaryFiles(const std::string& folder,
                               const std::vector<std::string>& fileNames) {
    // This process's own temporary files are stale only once its background writes have ended.
    waitForEveryPictureWrite();
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        const pid_t writer = writerOfTemporaryOfAny(name, fileNames);
        std::error_code typeError;
        const bool regularFile =
            entries->symlink_status(typeError).type() == std::filesystem::file_type::regular;
        if (writer <= 0 || !regularFile || !writerIsGone(writer)) {
            continue;
        }
        // unlink never removes a folder, even one put in the file's place since the look.
        if (unlink(entries->path().c_str()) == 0) {
            logf(LogLevel::Info, "engine", "removed %s, left by a write that did not finish",
                 entries->path().c_str());
        }
    }
}

}  // namespace engine
