#pragma once

#include <string>
#include <vector>

namespace desktop {

struct ProcessResult {
    /// The exit status, or -1 when the program did not exit normally.
    int exitStatus = -1;
    std::string out;
    std::string err;
};

/// Runs build/bin/tinselfit with `arguments` and waits for it, in this process's environment
/// less the variables named in `unset`.
ProcessResult runTinselfit(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& unset = {});

/// A new empty folder of its own under the test's temporary folder.
std::string makeTempFolder();

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
std::vector<std::string> lines(const std::string& text);

/// The resource pack the build generates.
inline std::string resourcePack() {
    return TINSELFIT_RESOURCES_DIR;
}

}  // namespace desktop
