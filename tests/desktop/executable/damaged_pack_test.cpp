#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_tinselfit.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, Corrupt };

/// A file a screen reads, and what is wrong with it in the damaged pack.
struct DamagedFile {
    const char* scene;
    const char* file;
    Damage damage;
};

// Pictures, particle descriptions and sounds of every screen, some gone and some replaced by
// bytes that are no picture, description or sound. Each file is listed under the first screen
// that reads it: a sound several screens play is logged once, where it is first played.
const DamagedFile kDamage[] = {
    {"SplashActivity", "splash_pomvale_portarit.png", Damage::Missing},
    {"SplashActivity", "play_portrait.png", Damage::Corrupt},
    {"HelloWorld", "maincircle.png", Damage::Corrupt},
    {"HelloWorld", "santasnowpartical.plist", Damage::Corrupt},
    {"HelloWorld", "bg_sound1.mp3", Damage::Missing},
    {"HelloWorld", "button.mp3", Damage::Corrupt},
    {"Tailorview", "panelcolourcloth.png", Damage::Missing},
    {"Tailorview", "hair_star.plist", Damage::Missing},
    {"Tailorview", "dress apply sound.mp3", Damage::Corrupt},
    {"Sprayview", "sprayanimation2.png", Damage::Corrupt},
    {"Sprayview", "spary sound.mp3", Damage::Corrupt},
    {"Ironview", "cloth-iorn.png", Damage::Missing},
    {"Ironview", "presspepar.png", Damage::Corrupt},
    {"Chockdesignview", "mainchok.png", Damage::Missing},
    {"Chockdesignview", "chookbutton.png", Damage::Corrupt},
    {"Cutclothview", "cizeranimation2.png", Damage::Corrupt},
    {"Cutclothview", "SCISSORS sound.mp3", Damage::Missing},
    {"textureview", "clothrope.png", Damage::Missing},
    {"textureview", "grayscal texture.png", Damage::Corrupt},
    {"Dreesupview", "new_shadow_character.png", Damage::Missing},
    {"Dreesupview", "dressuppartical.plist", Damage::Corrupt},
    {"Dreesupview", "dress up button sound.mp3", Damage::Corrupt},
};

const std::vector<std::string> kRoad{"SplashActivity", "HelloWorld",  "Tailorview",
                                     "Sprayview",      "Ironview",    "Chockdesignview",
                                     "Cutclothview",   "textureview", "Dreesupview"};

/// The built pack, every file linked into `folder`, with the damage above done to it.
void makeDamagedPack(const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(resourcePack())) {
        fs::create_symlink(entry.path(), folder / entry.path().filename());
    }
    for (const DamagedFile& damaged : kDamage) {
        ASSERT_TRUE(fs::exists(folder / damaged.file)) << damaged.file;
        fs::remove(folder / damaged.file);
        if (damaged.damage == Damage::Corrupt) {
            writeFile((folder / damaged.file).string(), "<not a picture, a description or a sound");
        }
    }
}

TEST(DamagedPack, EveryScreenStillBuildsTheDemoPlaysToItsEndAndEachFileIsNamedInTheLog) {
    const std::string folder = makeTempFolder();
    makeDamagedPack(folder + "/pack");

    const ProcessResult result =
        runTinselfit({"--headless", "--data", folder + "/data", "--resources", folder + "/pack",
                      "--size", "192x256"});

    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::vector<std::string> log = lines(readFile(folder + "/data/demo/demo.log"));
    std::vector<std::string> scenes;
    for (const std::string& line : log) {
        if (line.starts_with("I/Scene: ") && (scenes.empty() || scenes.back() != line.substr(9))) {
            scenes.push_back(line.substr(9));
        }
    }
    ASSERT_GE(scenes.size(), kRoad.size());
    EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + kRoad.size()), kRoad);
    for (const DamagedFile& damaged : kDamage) {
        int naming = 0;
        for (const std::string& line : log) {
            const bool warning = line.starts_with("W/") || line.starts_with("E/");
            naming += warning && line.find(damaged.file) != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(naming, 1) << damaged.scene << ": " << damaged.file;
    }
}

}  // namespace
}  // namespace desktop
