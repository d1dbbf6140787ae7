#include "own_file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPageBytes = 4096;

std::string failed(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

/// Writes blocks into `path` until the file system refuses one for want of room. Returns what
/// went wrong, or "".
std::string fillUp(const std::string& path, std::size_t bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return failed("cannot make the filler");
    }
    const std::vector<char> block(kPageBytes, 'f');
    // Bounded: the file system holds no more than `bytes`.
    ssize_t written = 0;
    for (std::size_t i = 0; i <= bytes / kPageBytes + 1 && written >= 0; ++i) {
        written = write(fd, block.data(), block.size());
    }
    const bool full = written < 0 && errno == ENOSPC;
    close(fd);
    return full ? std::string() : "the filler did not fill the file system";
}

/// Makes a mount namespace of this process's own and mounts `own` in it. Returns "" or what
/// went wrong; `permitted` is false when the machine permits no such mount.
std::string mountOwn(const OwnFileSystem& own, bool& permitted) {
    permitted = false;
    if (unshare(CLONE_NEWNS) != 0) {
        return failed("no mount namespace of its own");
    }
    // Nothing mounted from here on may reach the machine's own namespace.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return failed("cannot make the mounts private");
    }
    const std::string options = "size=" + std::to_string(own.bytes) + ",mode=0755";
    if (mount("tmpfs", own.folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        return failed("cannot mount a tmpfs");
    }
    permitted = true;
    for (const auto& [name, bytes] : own.files) {
        writeFile(own.folder + "/" + name, bytes);
        if (readFile(own.folder + "/" + name) != bytes) {
            return "cannot write " + name + " into the file system";
        }
    }
    if (own.full) {
        const std::string problem = fillUp(own.folder + "/" + kFillerFile, own.bytes);
        if (!problem.empty()) {
            return problem;
        }
    }
    if (own.readOnly && mount(nullptr, own.folder.c_str(), nullptr,
                              MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0) {
        return failed("cannot mount it again read-only");
    }
    return {};
}

/// The forked child: mounts, runs the executable in the namespace and copies what the run left
/// in the folder, with its outcome, into `report`, which the parent reads.
[[noreturn]] void runInOwnNamespace(const OwnFileSystem& own,
                                    const std::vector<std::string>& arguments,
                                    const std::string& report) {
    bool permitted = false;
    const std::string problem = mountOwn(own, permitted);
    if (!problem.empty()) {
        writeFile(report + (permitted ? "/setup-failed" : "/not-mounted"), problem);
        _exit(0);
    }
    const ProcessResult result = runTinselfit(arguments);
    writeFile(report + "/stdout", result.out);
    writeFile(report + "/stderr", result.err);
    writeFile(report + "/exit", std::to_string(result.exitStatus));
    std::error_code error;
    fs::create_directory(report + "/after", error);
    for (const fs::directory_entry& entry : fs::directory_iterator(own.folder, error)) {
        if (entry.is_regular_file()) {
            fs::copy_file(entry.path(), report + "/after/" + entry.path().filename().string(),
                          error);
        }
    }
    _exit(0);
}

}  // namespace

OwnFileSystemRun runTinselfitOnOwnFileSystem(const OwnFileSystem& fileSystem,
                                             const std::vector<std::string>& arguments) {
    OwnFileSystemRun run;
    const std::string report = makeTempFolder();
    const pid_t child = fork();
    if (child == 0) {
        runInOwnNamespace(fileSystem, arguments, report);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        ADD_FAILURE() << "the run on a file system of its own did not finish";
        return run;
    }
    if (fs::exists(report + "/not-mounted")) {
        run.notMounted = readFile(report + "/not-mounted");
        return run;
    }
    if (fs::exists(report + "/setup-failed")) {
        ADD_FAILURE() << readFile(report + "/setup-failed");
        return run;
    }
    run.result.exitStatus = std::stoi(readFile(report + "/exit"));
    run.result.out = readFile(report + "/stdout");
    run.result.err = readFile(report + "/stderr");
    for (const fs::directory_entry& entry : fs::directory_iterator(report + "/after")) {
        run.filesAfter[entry.path().filename().string()] = readFile(entry.path().string());
    }
    return run;
}

}  // namespace desktop
