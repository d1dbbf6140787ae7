/*
 * Starts the built executable as a child process and hands back its exit status and what it
 * printed, with small file helpers for the tests around it. runTinselfit sends both output streams
 * to files in a fresh folder, waits for the child to end and only then reads them, so a child that
 * prints a lot cannot block on a full pipe. Strings own the argument and environment text while
 * the pointer arrays only borrow it, so those strings must stay unchanged until the spawn is made.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "run_tinselfit.h"

namespace desktop {

std::string makeTempFolder() {
    // mkdtemp replaces the X's in place, so the name has to sit in a writable string.
    std::string pattern = testing::TempDir() + "tinselfit-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
    }
    return pattern;
}

// A file that cannot be opened reads as "", just like an empty one.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    // The unnamed stream closes at the end of the statement, so the bytes are written out before a
    // caller reads the file or starts a process on it.
    std::ofstream(path, std::ios::binary) << text;
}

// A closing newline adds no empty last line: "a\n\nb\n" gives "a", "" and "b", and "" gives
// nothing.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

namespace {

/// NAME=VALUE entries of this process's environment, less those whose name is in `unset`.
std::vector<std::string> environmentWithout(const std::vector<std::string>& unset) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // Names are compared whole, so unsetting HOME keeps HOMEPATH. An entry without '=' counts
        // as all name.
        const std::string name = text.substr(0, text.find('='));
        if (std::find(unset.begin(), unset.end(), name) == unset.end()) {
            entries.push_back(text);
        }
    }
    return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    // posix_spawn takes no count: it finds the end of both arrays by this null.
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ProcessResult runTinselfit(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& unset) {
    const std::string folder = makeTempFolder();
    const std::string outPath = folder + "/stdout";
    const std::string errPath = folder + "/stderr";
    std::vector<std::string> argv = {TINSELFIT_EXECUTABLE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers = pointersTo(argv);
    std::vector<std::string> environment = environmentWithout(unset);
    std::vector<char*> environmentPointers = pointersTo(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Reading standard input meets end of file at once instead of waiting on a terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    ProcessResult result;
    pid_t child = 0;
    if (posix_spawn(&child, pointers[0], &actions, nullptr, pointers.data(),
                    environmentPointers.data()) == 0) {
        int status = 0;
        // A child ended by a signal has no exit status, so the result keeps its -1.
        if (waitpid(child, &status, 0) == child && WIFEXITED(status)) {
            result.exitStatus = WEXITSTATUS(status);
        }
    } else {
        ADD_FAILURE() << "cannot start " << pointers[0];
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

}  // namespace desktop
