/*
 * Drives AudioEngine over the real SDL_mixer backend and checks what sounds, what stops and what
 * is logged when a file or device cannot be used. The SDL_AUDIODRIVER variable selects the
 * situation, and SDL reads it when audio is opened, so it must be set before a backend is
 * constructed. It stays set for the whole process, which is why the fixture and the tests outside
 * it each set their own value.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/sdl_audio.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioEngine;
using engine::SdlMixerAudioBackend;

const std::string kDataDir = TINSELFIT_TEST_DATA_DIR;

// Turns a sound name into a path for AudioEngine; an empty string means there is no such file.
std::string inDataDir(const std::string& name) {
    const std::string path = kDataDir + "/" + name;
    return fs::exists(path) ? path : std::string();
}

// SDL's sound driver that plays into nothing: no device needed, everything else real.
class DummyDriver : public ::testing::Test {
  protected:
    // The fixture is constructed before the test body, so the driver is chosen before any backend
    // there opens.
    DummyDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(DummyDriver, EffectsPlayUntilStopped) {
    SdlMixerAudioBackend backend;
    AudioEngine audio(backend, inDataDir);
    ASSERT_TRUE(backend.isOpen());

    // Looping, so that they are still sounding when looked at.
    const unsigned first = audio.playEffect("tone.mp3", true);
    const unsigned second = audio.playEffect("tone.mp3", true);
    const unsigned third = audio.playEffect("tone.mp3", true);
    EXPECT_TRUE(backend.isPlaying(first));
    EXPECT_TRUE(backend.isPlaying(second));

    audio.stopEffect(first);
    EXPECT_FALSE(backend.isPlaying(first));
    EXPECT_TRUE(backend.isPlaying(second));

    audio.stopAllEffects();
    EXPECT_FALSE(backend.isPlaying(second));
    EXPECT_FALSE(backend.isPlaying(third));
}

// The effects loop, so none frees a channel by ending; the newest request must still get one.
TEST_F(DummyDriver, MoreEffectsThanChannelsStillPlay) {
    SdlMixerAudioBackend backend;
    AudioEngine audio(backend, inDataDir);
    unsigned last = 0;

    for (int i = 0; i < 40; ++i) {
        last = audio.playEffect("tone.mp3", true);
    }

    EXPECT_TRUE(backend.isPlaying(last));
}

// Passing -1 to the mixer's volume functions reads the volume without changing it. A volume of
// 10.0f ends up at the mixer's maximum.
TEST_F(DummyDriver, MusicLoopsAndFollowsItsVolume) {
    SdlMixerAudioBackend backend;
    AudioEngine audio(backend, inDataDir);

    audio.playBackgroundMusic("tone.mp3", true);
    EXPECT_TRUE(backend.isMusicPlaying());

    audio.setBackgroundMusicVolume(0.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    audio.setBackgroundMusicVolume(10.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    audio.setEffectsVolume(0.0f);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
}

// Two effect requests and one music request for the same file must give a single warning between
// them. The caller still gets a non-zero handle, though nothing plays under it.
TEST_F(DummyDriver, AFileThatIsNotSoundLogsOnceAndPlaysNothing) {
    const fs::path broken = fs::temp_directory_path() / "tinselfit-broken-sound.mp3";
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // anything tries to load it.
    std::ofstream(broken) << "this is text, not sound";
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    SdlMixerAudioBackend backend;
    AudioEngine audio(backend, [&](const std::string&) { return broken.string(); });

    const unsigned handle = audio.playEffect("broken.mp3");
    audio.playEffect("broken.mp3");
    audio.playBackgroundMusic("broken.mp3", true);
    fs::remove(broken);

    EXPECT_GT(handle, 0u);
    EXPECT_FALSE(backend.isPlaying(handle));
    EXPECT_FALSE(backend.isMusicPlaying());
    EXPECT_EQ(log.lines(), std::vector<std::string>{
                               "W/engine: sound broken.mp3 cannot be loaded; it plays nothing"});
}

// With no device, each call must still be harmless and the handle non-zero, with one warning for
// the whole run rather than one per call.
TEST(NoSoundDevice, LogsOnceAndPlaysNothing) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);

    SdlMixerAudioBackend backend;
    AudioEngine audio(backend, inDataDir);
    const unsigned handle = audio.playEffect("tone.mp3");
    audio.stopEffect(handle);
    audio.stopAllEffects();
    audio.playBackgroundMusic("tone.mp3", true);
    audio.setBackgroundMusicVolume(10.0f);

    EXPECT_FALSE(backend.isOpen());
    EXPECT_GT(handle, 0u);
    EXPECT_FALSE(backend.isMusicPlaying());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind("W/engine: no sound device", 0), 0u) << log.lines()[0];
}

/// Everything written to stderr (the descriptor, as C libraries write) while `run` runs.
template <typename Run>
std::string stderrOf(Run run) {
    // Empties the buffer first, so that earlier output goes to the real stderr and not into the
    // capture.
    std::fflush(stderr);
    FILE* captured = std::tmpfile();
    // Keeps a second descriptor for the real stderr, needed to put it back after descriptor 2 is
    // redirected.
    const int saved = dup(2);
    dup2(fileno(captured), 2);
    run();
    // Must come before the descriptor is restored, or text still buffered would miss the capture.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string text;
    // Descriptor 2 shared its file position with `captured`, so after writing it stands at the
    // end.
    std::rewind(captured);
    for (int c = std::fgetc(captured); c != EOF; c = std::fgetc(captured)) {
        text.push_back(static_cast<char>(c));
    }
    std::fclose(captured);
    return text;
}

TEST(NoSoundCard, OneLogLineSaysSoAndTheSoundLibraryPrintsNothing) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    bool opened = false;
    // The backend lives inside the lambda, so output from both opening and closing it is captured.
    const std::string printed = stderrOf([&opened] {
        SdlMixerAudioBackend backend;
        opened = backend.isOpen();
    });
    // Where a sound card opens there is no failure to look at, so the test is skipped.
    if (opened) {
        GTEST_SKIP() << "this machine has a sound card";
    }
    EXPECT_EQ(printed, "");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind("W/engine: no sound device", 0), 0u) << log.lines()[0];
}

}  // namespace
