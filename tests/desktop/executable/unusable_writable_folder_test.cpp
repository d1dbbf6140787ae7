/*
 * Runs the headless demo with a writable folder it cannot write to, and checks that it still exits
 * with 0, logs an error for both pictures and falls back to the default suit. One test puts a
 * plain file where the folder should be; the parametrised one uses a file system of the test's own
 * that is full or read-only and already holds two older pictures. Both read the demo's log from
 * the parent folder, which the fault does not touch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/image.h"
#include "own_file_system.h"
#include "run_tinselfit.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// The log's error lines that name `file`.
int errorsNaming(const std::vector<std::string>& log, const std::string& file) {
    int count = 0;
    for (const std::string& line : log) {
        // && binds tighter than ?:, so a line adds 1 only when it both starts with "E/" and
        // contains the name, however often the name occurs in it.
        count += line.starts_with("E/") && line.find(file) != std::string::npos ? 1 : 0;
    }
    return count;
}

/// The dress-up scene's line for a finished cloth it cannot wear (its write failed).
const auto kWearsTheDefaultSuit = ::testing::Contains(
    ::testing::AllOf(::testing::StartsWith("W/tinselfit: cannot read the finished cloth"),
                     ::testing::EndsWith("wearing the default suit")));

/// The demo, headless, with the writable folder `data` and the log at `folder`/demo.log.
std::vector<std::string> demoArguments(const std::string& folder, const std::string& data) {
    return {"--headless", "--data",          data,    "--resources",        resourcePack(),
            "--shots",    folder + "/shots", "--log", folder + "/demo.log", "--size",
            "192x256"};
}

TEST(UnusableWritableFolder, APlainFileInItsPlaceLogsEachWriteAndTheDressUpWearsTheDefaultSuit) {
    const std::string folder = makeTempFolder();
    const std::string data = folder + "/data";
    writeFile(data, "a file where the writable folder should be");

    const ProcessResult result = runTinselfit(demoArguments(folder, data));

    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::vector<std::string> log = lines(readFile(folder + "/demo.log"));
    // Only a lower bound, so the demo may try and fail to write the same picture more than once.
    EXPECT_GE(errorsNaming(log, "Image_Save.png"), 1);
    EXPECT_GE(errorsNaming(log, "cloth_pass_dressup.png"), 1);
    EXPECT_THAT(log, kWearsTheDefaultSuit);
    EXPECT_THAT(log, ::testing::Contains("I/Scene: Dreesupview"));
    EXPECT_EQ(readFile(data), "a file where the writable folder should be");
}

/// A whole picture of one colour, as a file holds it.
std::string pictureFile(std::uint8_t red) {
    engine::Image image(4, 4);
    // Each step is one pixel of four bytes: red at offset 0, alpha at offset 3. The callers pass
    // different reds, 10 and 20, so the two pictures differ and a swap would show in the final
    // comparison.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = red;
        image.rgba[i + 3] = 255;
    }
    const std::vector<std::uint8_t> bytes = engine::encodePng(image);
    return {bytes.begin(), bytes.end()};
}

// One way the folder refuses writes. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct FolderFault {
    const char* name;
    bool full;
    bool readOnly;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FolderFault; otherwise failures would print the struct's raw bytes.
void PrintTo(const FolderFault& fault, std::ostream* out) {
    *out << fault.name;
}

class WritableFolderFault : public ::testing::TestWithParam<FolderFault> {};

TEST_P(WritableFolderFault,
       EachPictureLogsAnErrorTheOldOnesStayWholeAndTheDressUpWearsTheDefaultSuit) {
    const std::string folder = makeTempFolder();
    const std::string data = folder + "/data";
    fs::create_directory(data);
    // Pictures an earlier launch wrote.
    const std::map<std::string, std::string> old{{"Image_Save.png", pictureFile(10)},
                                                 {"cloth_pass_dressup.png", pictureFile(20)}};
    OwnFileSystem own;
    own.folder = data;
    own.files = old;
    own.full = GetParam().full;
    own.readOnly = GetParam().readOnly;

    OwnFileSystemRun run = runTinselfitOnOwnFileSystem(own, demoArguments(folder, data));

    // Comes before the checks on the exit status and the log, because without the mount the fault
    // was never set up and the run proves nothing about it.
    if (!run.notMounted.empty()) {
        GTEST_SKIP() << "this machine lets a test mount no file system of its own (needs root "
                        "and mount namespaces): "
                     << run.notMounted;
    }
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.err;
    const std::vector<std::string> log = lines(readFile(folder + "/demo.log"));
    EXPECT_GE(errorsNaming(log, "Image_Save.png"), 1);
    EXPECT_GE(errorsNaming(log, "cloth_pass_dressup.png"), 1);
    EXPECT_THAT(log, kWearsTheDefaultSuit);
    EXPECT_THAT(log, ::testing::Contains("I/Scene: Dreesupview"));
    // The pictures as they were, and nothing written in their place or beside them.
    std::map<std::string, std::string> pictures;
    // Matching by prefix also keeps a leftover such as "Image_Save.png.tmp", which then makes the
    // map differ from the old pictures. Files with other names are ignored.
    for (const auto& [name, bytes] : run.filesAfter) {
        if (name.starts_with("Image_Save.png") || name.starts_with("cloth_pass_dressup.png")) {
            pictures[name] = bytes;
        }
    }
    EXPECT_EQ(pictures, old);
}

INSTANTIATE_TEST_SUITE_P(Faults, WritableFolderFault,
                         ::testing::Values(FolderFault{"Full", true, false},
                                           FolderFault{"ReadOnly", false, true}),
                         [](const ::testing::TestParamInfo<FolderFault>& fault) {
                             return std::string(fault.param.name);
                         });

}  // namespace
}  // namespace desktop
