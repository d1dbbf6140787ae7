#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/image.h"
#include "run_tinselfit.h"

namespace desktop {
namespace {

/// The nine screens of the game's road, in the order the demo plays them.
const std::vector<std::string> kRoad{
    "I/Scene: SplashActivity", "I/Scene: HelloWorld",  "I/Scene: Tailorview",
    "I/Scene: Sprayview",      "I/Scene: Ironview",    "I/Scene: Chockdesignview",
    "I/Scene: Cutclothview",   "I/Scene: textureview", "I/Scene: Dreesupview"};

/// The share of the finished cloth's opaque pixels (every eighth of every eighth row) that a
/// shot shows where the dress-up scene puts the cloth: its 768 x 1024 picture centred at design
/// (372, 429), the shot being `scale` times the design size.
double finishedClothShown(const engine::Image& cloth, const engine::Image& shot, float scale) {
    int opaque = 0;
    int shown = 0;
    for (int y = 0; y < cloth.height; y += 8) {
        for (int x = 0; x < cloth.width; x += 8) {
            const std::size_t at = (static_cast<std::size_t>(y) * cloth.width + x) * 4;
            if (cloth.rgba[at + 3] != 255) {
                continue;
            }
            // Design (x - 384 + 372, 429 + 512 - y); the shot's rows run from the top.
            const int shotX = static_cast<int>(static_cast<float>(x - 12) * scale);
            const int shotY = static_cast<int>(static_cast<float>(y + 83) * scale);
            if (shotX < 0 || shotY < 0 || shotX >= shot.width || shotY >= shot.height) {
                continue;
            }
            ++opaque;
            const std::size_t there = (static_cast<std::size_t>(shotY) * shot.width + shotX) * 4;
            bool same = true;
            for (int channel = 0; channel < 3; ++channel) {
                same = same && std::abs(static_cast<int>(cloth.rgba[at + channel]) -
                                        static_cast<int>(shot.rgba[there + channel])) <= 24;
            }
            shown += same ? 1 : 0;
        }
    }
    return opaque == 0 ? 0.0 : static_cast<double>(shown) / opaque;
}

TEST(Demo, PlaysTheNineScreensInOrderSavesAShotOfEachAndDressesSantaInTheFinishedCloth) {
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

    // The road of the game, screen after screen, as its log tells it: a demo that stalls on
    // the way stops short of it.
    std::vector<std::string> scenes;
    for (const std::string& line : lines(readFile(folder + "/demo.log"))) {
        if (line.starts_with("I/Scene: ") && (scenes.empty() || scenes.back() != line)) {
            scenes.push_back(line);
        }
    }
    ASSERT_GE(scenes.size(), kRoad.size());
    EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + kRoad.size()), kRoad);

    // The dress-up screen shows the cloth the texture step wrote (the default suit matches
    // about a tenth of its pixels, the finished cloth about half).
    const std::optional<engine::Image> cloth =
        engine::decodePngFile(data + "/cloth_pass_dressup.png");
    ASSERT_TRUE(cloth);
    const std::optional<engine::Image> dressUp = engine::decodePngFile(folder + "/40-dress-up.png");
    ASSERT_TRUE(dressUp);
    EXPECT_GT(finishedClothShown(*cloth, *dressUp, 0.5f), 0.3);
}

TEST(Help, PrintsUsageAndExitsWithZero) {
    const ProcessResult result = runTinselfit({"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_NE(result.out.find("--headless"), std::string::npos);
    EXPECT_EQ(result.err, "");
}

}  // namespace
}  // namespace desktop
