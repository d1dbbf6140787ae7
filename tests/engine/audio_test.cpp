#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/recording_audio.h"

namespace {

using engine::AudioEngine;
using engine::RecordingAudioBackend;
using Lines = std::vector<std::string>;

// The app's sounds, as the files layer would find them.
AudioEngine::PathResolver soundFolder(std::set<std::string> present) {
    return [present](const std::string& name) {
        return present.count(name) != 0 ? "/sounds/" + name : std::string();
    };
}

const std::set<std::string> kAppSounds{"other button.mp3", "button.mp3", "bg_sound1.mp3"};

TEST(Audio, EveryCommandReachesTheBackendAsOneLine) {
    RecordingAudioBackend backend;
    AudioEngine audio(backend, soundFolder(kAppSounds));

    const unsigned first = audio.playEffect("other button.mp3");
    const unsigned second = audio.playEffect("button.mp3", true);
    audio.stopEffect(first);
    audio.stopAllEffects();
    audio.playBackgroundMusic("bg_sound1.mp3", true);
    audio.playBackgroundMusic("bg_sound1.mp3", false);

    EXPECT_GT(first, 0u);
    EXPECT_GT(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(backend.commands(),
              (Lines{"playEffect(other button.mp3)", "playEffect(button.mp3)",
                     "stopEffect(" + std::to_string(first) + ")", "stopAllEffects()",
                     "playMusic(bg_sound1.mp3, loop)", "playMusic(bg_sound1.mp3, once)"}));
}

TEST(Audio, VolumesAreKeptAsSetAndClampedForTheBackend) {
    RecordingAudioBackend backend;
    AudioEngine audio(backend, soundFolder(kAppSounds));
    const struct {
        float set;
        const char* backendValue;
    } cases[] = {{10.0f, "1"}, {0.0f, "0"}, {0.25f, "0.25"}, {1.0f, "1"}, {-3.0f, "0"}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        backend.clear();
        audio.setBackgroundMusicVolume(c.set);
        audio.setEffectsVolume(c.set);

        EXPECT_EQ(audio.backgroundMusicVolume(), c.set);
        EXPECT_EQ(audio.effectsVolume(), c.set);
        EXPECT_EQ(backend.commands(),
                  (Lines{std::string("musicVolume(") + c.backendValue + ")",
                         std::string("effectsVolume(") + c.backendValue + ")"}));
    }
}

TEST(Audio, StoppingHandleZeroDoesNothing) {
    RecordingAudioBackend backend;
    AudioEngine audio(backend, soundFolder(kAppSounds));

    audio.stopEffect(0);

    EXPECT_TRUE(backend.commands().empty());
}

TEST(Audio, AMissingSoundLogsOnceAndPlaysNothing) {
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    RecordingAudioBackend backend;
    AudioEngine audio(backend, soundFolder(kAppSounds));

    const unsigned first = audio.playEffect("SCISSORS sound.mp3");
    const unsigned second = audio.playEffect("SCISSORS sound.mp3");
    audio.stopEffect(first);
    audio.playBackgroundMusic("missing music.mp3", true);
    audio.playBackgroundMusic("missing music.mp3", true);

    EXPECT_GT(first, 0u);
    EXPECT_GT(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_TRUE(backend.commands().empty());
    EXPECT_EQ(log.lines(),
              (Lines{"W/engine: sound SCISSORS sound.mp3 not found; it plays nothing",
                     "W/engine: sound missing music.mp3 not found; it plays nothing"}));
}

// A backend whose decoder refuses every file.
class RefusingBackend final : public engine::AudioBackend {
  public:
    unsigned playEffect(const std::string&, const std::string&, bool) override { return 0; }
    void stopEffect(unsigned handle) override { stopped.push_back(handle); }
    void stopAllEffects() override {}
    bool playMusic(const std::string&, const std::string&, bool) override { return false; }
    void setMusicVolume(float) override {}
    void setEffectsVolume(float) override {}

    std::vector<unsigned> stopped;
};

TEST(Audio, ASoundThatCannotBeLoadedLogsOnceAndPlaysNothing) {
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    RefusingBackend backend;
    AudioEngine audio(backend, soundFolder(kAppSounds));

    const unsigned handle = audio.playEffect("button.mp3");
    audio.playEffect("button.mp3");
    audio.stopEffect(handle);
    audio.playBackgroundMusic("bg_sound1.mp3", true);
    audio.playBackgroundMusic("bg_sound1.mp3", true);

    EXPECT_GT(handle, 0u);
    EXPECT_TRUE(backend.stopped.empty());
    EXPECT_EQ(log.lines(),
              (Lines{"W/engine: sound button.mp3 cannot be loaded; it plays nothing",
                     "W/engine: sound bg_sound1.mp3 cannot be loaded; it plays nothing"}));
}

TEST(Audio, TheRecorderShowsEachLineAsItHappens) {
    Lines seen;
    RecordingAudioBackend backend([&seen](const std::string& line) { seen.push_back(line); });
    AudioEngine audio(backend, soundFolder(kAppSounds));

    audio.playEffect("button.mp3");
    EXPECT_EQ(seen, (Lines{"playEffect(button.mp3)"}));
    audio.setEffectsVolume(0.0f);
    EXPECT_EQ(seen, (Lines{"playEffect(button.mp3)", "effectsVolume(0)"}));
}

// A run that only hands the lines on (the headless runner, to the log) keeps none of them, so
// a long run does not grow.
TEST(Audio, ARecorderKeepingNothingOnlyHandsEachLineOn) {
    Lines seen;
    RecordingAudioBackend backend([&seen](const std::string& line) { seen.push_back(line); },
                                  RecordingAudioBackend::Keeping::Nothing);
    AudioEngine audio(backend, soundFolder(kAppSounds));

    for (int i = 0; i < 3; ++i) {
        audio.playEffect("button.mp3");
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(backend.commands().empty());
}

}  // namespace
