#include <gtest/gtest.h>

#include <filesystem>

#include "engine/image.h"
#include "run_tinselfit.h"

namespace desktop {
namespace {

TEST(Demo, SavesAShotOfEveryScreenAndAContactSheetAndSaysWhere) {
    const std::string data = makeTempFolder();
    const ProcessResult result =
        runTinselfit({"--headless", "--data", data, "--resources", resourcePack()});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::string folder = data + "/demo";
    EXPECT_NE(result.out.find("Contact sheet: " + folder + "/contact-sheet.png"), std::string::npos)
        << result.out;
    const std::optional<engine::Image> sheet = engine::decodePngFile(folder + "/contact-sheet.png");
    ASSERT_TRUE(sheet);
    EXPECT_GT(sheet->width, 192);
    EXPECT_TRUE(engine::decodePngFile(folder + "/01-splash.png"));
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
