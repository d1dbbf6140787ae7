#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "run_tinselfit.h"

namespace desktop {

/// A small file system of its own (tmpfs) for a folder, mounted for one run of the executable
/// only: in a mount namespace of the run's own, so nothing else on the machine sees it, and
/// gone with the run. As root, permission bits do not stop a write; a full or read-only file
/// system does.
struct OwnFileSystem {
    /// The folder it is mounted on: made and left empty by the caller.
    std::string folder;
    std::size_t bytes = 256 * 1024;
    /// Written into it before the run, by file name.
    std::map<std::string, std::string> files;
    /// What room is left is filled, so that the run finds the file system full.
    bool full = false;
    /// Mounted again read-only once the files are in.
    bool readOnly = false;
};

struct OwnFileSystemRun {
    /// Empty when the run took place; otherwise why the file system could not be mounted here.
    std::string notMounted;
    ProcessResult result;
    /// The regular files in the folder after the run, by name, with their bytes.
    std::map<std::string, std::string> filesAfter;
};

/// The name of the file that takes up the room of a full file system.
inline constexpr const char* kFillerFile = "filler";

/// Runs build/bin/tinselfit with `arguments` while `fileSystem` is mounted on its folder.
OwnFileSystemRun runTinselfitOnOwnFileSystem(const OwnFileSystem& fileSystem,
                                             const std::vector<std::string>& arguments);

}  // namespace desktop
