#include <gtest/gtest.h>

#include <filesystem>

#include "engine/image.h"
#include "run_tinselfit.h"

namespace desktop {
namespace {

TEST(Demo, SavesAShotOfEveryScreenAndAContactSheetAndSaysWhere) {
    const std::string data = makeTempFolder();
    // A quarter of the pixels: the demo plays the same, and software GL draws it sooner.
    const ProcessResult result = runTinselfit(
        {"--headless", "--data", data, "--resources", resourcePack(), "--size", "384x512"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::string folder = data + "/demo";
    EXPECT_NE(result.out.find("Contact sheet: " + folder + "/contact-sheet.png"), std::string::npos)
        << result.out;
    const std::optional<engine::Image> sheet = engine::decodePngFile(folder + "/contact-sheet.png");
    ASSERT_TRUE(sheet);
    EXPECT_GT(sheet->width, 192);
    int shots = 0;
    for (const std::string& line : lines(readFile(TINSELFIT_DEMO_SCRIPT))) {
        if (line.rfind("shot ", 0) == 0) {
            ++shots;
            EXPECT_TRUE(engine::decodePngFile(folder + "/" + line.substr(5) + ".png")) << line;
        }
    }
    EXPECT_GT(shots, 0);
    EXPECT_NE(result.out.find("Shots (" + std::to_string(shots) + "): " + folder),
              std::string::npos)
        << result.out;
    EXPECT_TRUE(std::filesystem::exists(folder + "/demo.log"));
}

TEST(Help, PrintsUsageAndExitsWithZero) {
    const ProcessResult result = runTinselfit({"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_NE(result.out.find("--headless"), std::string::npos);
    EXPECT_EQ(result.err, "");
}

}  // namespace
}  // namespace desktop
