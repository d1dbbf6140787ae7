/*
 * Checks what starting, restarting, pausing and resuming the game do to its host calls, store,
 * files, drawing and volume. Tests that need an earlier run's leftovers put them in the writable
 * folder before launch, since launch is the step that resets or removes them. The others launch
 * first and then call the entry points, comparing recorder counts or scene state before and after.
 * The volume test runs once for each setting of the global sound flag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/entry_points.h"
#include "case_name.h"
#include "engine/director.h"
#include "engine/notifications.h"
#include "engine/sqlite_store.h"
#include "game_fixture.h"
#include "shell/globals.h"

namespace tinselfit {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class LaunchTest : public testing::GameFixture {};

TEST_F(LaunchTest, LaunchTellsTheHostAndShowsTheSplashScreen) {
    launch(1080, 1920);
    EXPECT_THAT(takeHostCalls(), ElementsAre("AnalyticsBridge.setTrackerWithTrackingId(" +
                                                 std::string(TINSELFIT_TEST_TRACKING_ID) + ")",
                                             "Tinselfit.hideMore()"));
    EXPECT_EQ(runningScene().name(), "SplashActivity");
    // The window is measured in design units, so a 1080 x 1920 surface still gives 768 x 1024.
    EXPECT_EQ(game().director().windowSize(), (engine::Size{768.0f, 1024.0f}));
}

TEST_F(LaunchTest, EveryLaunchResetsTheAdvertisingKeys) {
    {
        // The inner scope destroys this store before launch opens the same file. Its values differ
        // from the ones expected after launch, so a launch that left them alone would fail.
        auto earlierRun = engine::openSqliteStore((writableFolder / "store.sqlite").string());
        earlierRun->setFloat("Scale_Ratio", 0.5f);
        earlierRun->setBool("Ad_Gravity_Bottom", true);
        earlierRun->flush();
    }
    launch();
    // The fallbacks, -1 and true, are also wrong answers, so a missing key fails as surely as a
    // stale one.
    EXPECT_FLOAT_EQ(game().store().getFloat("Scale_Ratio", -1.0f), 1.0f);
    EXPECT_FALSE(game().store().getBool("Ad_Gravity_Bottom", true));
}

/// A process id that no process can have: beyond the system's largest.
long absentProcessId() {
    // Stays as the fallback when the file cannot be opened, since the read then leaves it
    // unchanged. A limit of 32768 gives 32769.
    long largest = 4194304;
    std::ifstream("/proc/sys/kernel/pid_max") >> largest;
    return largest + 1;
}

TEST_F(LaunchTest, LaunchRemovesThePicturesTemporaryFilesThatAnEndedRunLeft) {
    std::filesystem::create_directories(writableFolder);
    const std::string gone = std::to_string(absentProcessId());
    const std::string self = std::to_string(getpid());
    // The last name carries this process's own id: launch removes it too, although that process is
    // running.
    const std::vector<std::string> left{"cloth_pass_dressup.png.tmp-" + gone + "-1",
                                        "Image_Save.png.tmp-" + gone + "-7",
                                        "Image_Save.png.tmp-" + self + "-1"};
    // A running process's file (the first process always runs), and files of other names.
    const std::vector<std::string> kept{"Image_Save.png.tmp-1-1",
                                        "Image_Save.png",
                                        "notes.tmp-" + gone,
                                        "notes.tmp-x-1",
                                        ".tmp-" + gone + "-1",
                                        "holiday.jpg.tmp-" + gone + "-1",
                                        "store.sqlite.tmp-" + gone + "-1"};
    // Both lists get the same contents, so only the names can decide. holiday.jpg and store.sqlite
    // carry the full suffix with an absent process's id and still stay, because the part before
    // the suffix counts as well.
    for (const std::vector<std::string>* names : {&left, &kept}) {
        for (const std::string& name : *names) {
            std::ofstream(writableFolder / name) << "bytes";
        }
    }
    launch();
    for (const std::string& name : left) {
        EXPECT_FALSE(std::filesystem::exists(writableFolder / name)) << name;
        EXPECT_THAT(logLines("I/engine: "), Contains(HasSubstr(name)));
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(std::filesystem::exists(writableFolder / name)) << name;
    }
    EXPECT_EQ(runningScene().name(), "SplashActivity");
}

TEST_F(LaunchTest, SecondNativeInitRebuildsGraphicsWithoutRestarting) {
    launch();
    frames(3);
    // The address is kept to show later that the same scene object is still running, not a new one
    // of the same name.
    engine::Scene* splash = &runningScene();
    int comeToForeground = 0;
    game().notifications().addObserver(this, "event_come_to_foreground",
                                       [&](void*) { ++comeToForeground; });
    // Drops the calls made by the launch, so the empty list below speaks for the second nativeInit
    // alone.
    takeHostCalls();

    nativeInit(720, 1280);
    frames(3);

    EXPECT_EQ(&runningScene(), splash);
    EXPECT_THAT(takeHostCalls(), IsEmpty());
    EXPECT_EQ(renderer.rebuildCount(), 1);
    EXPECT_EQ(comeToForeground, 1);
    EXPECT_EQ(game().director().surfaceSize(), (engine::Size{720.0f, 1280.0f}));
    EXPECT_EQ(game().director().windowSize(), (engine::Size{768.0f, 1024.0f}));
    // The observer refers to a local counter, so it is removed before the counter goes out of
    // scope; the fixture ends the game only after that.
    game().notifications().removeAllObservers(this);
}

TEST_F(LaunchTest, NothingIsDrawnWhileInTheBackground) {
    launch();
    frames(2);
    const int drawn = renderer.frameCount();
    enterBackground();
    frames(5);
    EXPECT_EQ(renderer.frameCount(), drawn);
    enterForeground();
    frames(5);
    // Exactly five more: the frames asked for in the background are not made up later.
    EXPECT_EQ(renderer.frameCount(), drawn + 5);
}

// One setting of the sound flag and the volume, for music and effects alike, expected after
// resuming.
struct VolumeCase {
    int soundOnOff;
    float volumeAfterResume;
};

class PauseResumeVolumeTest : public testing::GameFixture,
                              public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(PauseResumeVolumeTest, BackgroundSilencesAndForegroundRestoresWhenSoundIsOn) {
    launch();
    // Set before going to the background, so that both the pause and the resume run with the
    // case's value.
    sound_On_Off = GetParam().soundOnOff;
    enterBackground();
    // Silence is expected whether sound is on or off; the two cases part only after the resume.
    EXPECT_EQ(game().audio().backgroundMusicVolume(), 0.0f);
    EXPECT_EQ(game().audio().effectsVolume(), 0.0f);
    enterForeground();
    EXPECT_EQ(game().audio().backgroundMusicVolume(), GetParam().volumeAfterResume);
    EXPECT_EQ(game().audio().effectsVolume(), GetParam().volumeAfterResume);
}

INSTANTIATE_TEST_SUITE_P(Sound, PauseResumeVolumeTest,
                         ::testing::Values(VolumeCase{1, 10.0f}, VolumeCase{0, 0.0f}),
                         [](const auto& volume) {
                             // Gives the names sound_on and sound_off.
                             return caseName("sound", volume.param.soundOnOff != 0 ? "on" : "off");
                         });

}  // namespace
}  // namespace tinselfit
