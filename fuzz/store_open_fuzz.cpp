// The store opened on a file of any bytes: it opens (or moves the file aside), reads, writes
// and closes without a crash.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/sqlite_store.h"
#include "fuzz_target.h"
#include "quiet_log.h"

namespace {

std::filesystem::path folderOfThisRun() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    const std::filesystem::path folder =
        base / ("tinselfit-store-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// The folder the inputs are written to, removed with what it holds when the run ends; in memory
// where the system has a memory file system, since each input is written and synced.
struct RunFolder {
    RunFolder() : path(folderOfThisRun()) {}
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tinselfit::fuzz::QuietLog quiet;
    static const RunFolder run;
    const std::filesystem::path& folder = run.path;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
    const std::string path = (folder / "store.sqlite").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        const auto store = engine::openSqliteStore(path);
        store->getFloat("Scale_Ratio", 1.0f);
        store->getBool("Ad_Gravity_Bottom", false);
        store->setBool("isAdColonyAdAvailable", true);
        store->flush();
        store->getBool("isAdColonyAdAvailable", false);
    }
    return 0;
}
