/*
 * Fills a temporary folder with files, folders and links whose names resemble a picture writer's
 * leftovers, runs the sweep once, and checks what remains and what was logged. One table drives
 * the test: its removed flag decides whether an entry adds an expected log line or an expected
 * survivor.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/log.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;
using ::testing::UnorderedElementsAreArray;

/// A process id that no process can have: beyond the system's largest.
std::string absentProcessId() {
    // If the file cannot be opened, the read fails and this value stands. One more than the limit
    // is returned, for example 4194305 for 4194304.
    long largest = 4194304;
    std::ifstream("/proc/sys/kernel/pid_max") >> largest;
    return std::to_string(largest + 1);
}

enum class Kind { File, Folder, Link };

// One thing to create in the folder before the sweep, with the outcome expected for it.
struct Entry {
    std::string name;
    Kind kind;
    bool removed;
};

TEST(StaleTemporaries, OnlyRegularFilesNamedAsTheWritersTemporariesOfEndedProcessesGo) {
    const std::vector<std::string> written{"Image_Save.png", "cloth_pass_dressup.png"};
    const std::string gone = absentProcessId();
    // This process is running, yet a leftover bearing its id is expected to go: the id alone does
    // not make a file a write in progress.
    const std::string self = std::to_string(getpid());
    // A name qualifies when it is one of the written names, then .tmp-, a process id, a dash and a
    // number from 1 to 1000. Both ends of that range are tried along with 0 and 1001, and leading
    // zeros, signs and extra parts disqualify a name.
    const std::vector<Entry> entries{
        {"Image_Save.png.tmp-" + gone + "-1", Kind::File, true},
        {"cloth_pass_dressup.png.tmp-" + gone + "-1000", Kind::File, true},
        {"Image_Save.png.tmp-" + self + "-3", Kind::File, true},
        // The first process always runs.
        {"Image_Save.png.tmp-1-1", Kind::File, false},
        // Other files' names.
        {"holiday.jpg.tmp-" + gone + "-1", Kind::File, false},
        {"store.sqlite.tmp-" + gone + "-1", Kind::File, false},
        {"my_Image_Save.png.tmp-" + gone + "-1", Kind::File, false},
        {".tmp-" + gone + "-1", Kind::File, false},
        {"Image_Save.png", Kind::File, false},
        // Names the writer never gives.
        {"Image_Save.png.tmp-0" + gone + "-1", Kind::File, false},
        {"Image_Save.png.tmp-+" + gone + "-1", Kind::File, false},
        {"Image_Save.png.tmp-" + gone + "-01", Kind::File, false},
        {"Image_Save.png.tmp-" + gone + "-0", Kind::File, false},
        {"Image_Save.png.tmp-" + gone + "-1001", Kind::File, false},
        {"Image_Save.png.tmp-" + gone + "-1-1", Kind::File, false},
        {"Image_Save.png.tmp-" + gone + "-", Kind::File, false},
        {"Image_Save.png.tmp-" + gone, Kind::File, false},
        {"Image_Save.png.tmp--1", Kind::File, false},
        // The right names on what is not a regular file.
        {"Image_Save.png.tmp-" + gone + "-2", Kind::Folder, false},
        {"cloth_pass_dressup.png.tmp-" + gone + "-2", Kind::Link, false},
    };
    TempFolder folder;
    // The link needs a real regular file behind it. Code that followed the link would then take it
    // for a regular file and remove it, which the table forbids.
    std::ofstream(folder.path() / "elsewhere.png") << "the link's target";
    std::vector<std::string> kept{"elsewhere.png"};
    std::vector<std::string> logged;
    for (const Entry& entry : entries) {
        const fs::path path = folder.path() / entry.name;
        switch (entry.kind) {
            case Kind::File:
                // The temporary stream closes at the end of this statement, so the content is
                // written before the sweep runs.
                std::ofstream(path) << "half a picture";
                break;
            case Kind::Folder:
                fs::create_directory(path);
                break;
            case Kind::Link:
                fs::create_symlink("elsewhere.png", path);
                break;
        }
        if (entry.removed) {
            logged.push_back("I/engine: removed " + path.string() +
                             ", left by a write that did not finish");
        } else {
            kept.push_back(entry.name);
        }
    }
    engine::CapturingLogSink log;

    {
        // The sink is in place for the sweep alone, so the log holds nothing from the setup.
        engine::ScopedLogSink scope(log);
        engine::removeStaleTemporaryFiles(folder.path().string(), written);
    }

    // A directory is listed in no fixed order, so survivors and log lines are compared without
    // regard to order. Both lists must match in full, so one removal too many or too few fails.
    EXPECT_THAT(folder.entries(), UnorderedElementsAreArray(kept));
    EXPECT_THAT(log.lines(), UnorderedElementsAreArray(logged));
    // The listing compares names alone, so this confirms that the survivor is still a folder.
    EXPECT_TRUE(fs::is_directory(folder.path() / ("Image_Save.png.tmp-" + gone + "-2")));
}

}  // namespace
