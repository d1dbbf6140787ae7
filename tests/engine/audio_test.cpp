#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/recording_audio.h"
#include "temp_folder.h"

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

    // The recorder leaves the loop flag out of an effect's line but shows it for music. Asking for
    // the same music a second time is passed on again, not swallowed.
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

    // The getters give back the number as set, such as 10 or -3, while the backend gets it held
    // between 0 and 1. Clearing the recorder first keeps each case to its own two lines.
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

    // The name is not in kAppSounds. Each call still gives a new nonzero handle that the caller
    // can stop as usual, and the engine keeps that stop from the backend. The warning comes once
    // per name, not once per call.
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
    // 0 is how a backend says that it could not start an effect; playMusic says the same with
    // false.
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
    // The engine's handle is nonzero though the backend gave 0, and stopping it must not reach a
    // backend that holds no such sound.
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

// bytes is a std::string because the contents may hold zero bytes, at which a plain C string would
// end. For the same reason two entries of the table below give their length, 16, outright.
struct SoundFile {
    const char* name;
    std::string bytes;
    bool plays;
};

// Length matters as well as the first bytes: "cut short.mp3" begins with the same three bytes as
// "frame.mp3" but has no padding, and is refused. An entry that is padded and still refused is
// therefore refused for its content.
std::string padded(std::string bytes) {
    bytes.resize(64, '\0');
    return bytes;
}

// What a player can load begins as MP3 (an ID3v2 tag or an MPEG audio frame), WAV or Ogg.
const SoundFile kSoundFiles[] = {
    {"frame.mp3", padded("\xFF\xFB\x90\x64"), true},
    {"tagged.mp3", padded("ID3\x04"), true},
    {"sound.wav", padded(std::string("RIFF\x24\0\0\0WAVEfmt ", 16)), true},
    {"sound.ogg", padded("OggS"), true},
    {"text.mp3", "<not a picture, a description or a sound", false},
    {"empty.mp3", "", false},
    {"picture.mp3", padded("\x89PNG\r\n\x1A\n"), false},
    {"cut short.mp3", "\xFF\xFB\x90", false},
    {"reserved layer.mp3", padded("\xFF\xF9\x90\x64"), false},
    {"video.wav", padded(std::string("RIFF\x24\0\0\0AVI LIST", 16)), false},
};

TEST(Audio, ARecorderCheckingSoundFilesPlaysOnlyThoseAPlayerCanLoadAndTheGameLogsEachOtherOnce) {
    const engine::testing::TempFolder folder;
    for (const SoundFile& sound : kSoundFiles) {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before a backend looks at the file. Binary mode keeps them unchanged.
        std::ofstream(folder.file(sound.name), std::ios::binary) << sound.bytes;
    }
    for (const SoundFile& sound : kSoundFiles) {
        SCOPED_TRACE(sound.name);
        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);
        // Backend and engine are new for each file, so handles start again at 1 and no warning is
        // held back because of an earlier file.
        RecordingAudioBackend backend({}, RecordingAudioBackend::Keeping::EveryCommand,
                                      RecordingAudioBackend::Checking::SoundFiles);
        AudioEngine audio(backend,
                          [&folder](const std::string& name) { return folder.file(name); });

        audio.stopEffect(audio.playEffect(sound.name));
        audio.playBackgroundMusic(sound.name, true);

        const std::string name = sound.name;
        const Lines played{"playEffect(" + name + ")", "stopEffect(1)",
                           "playMusic(" + name + ", loop)"};
        // A refused sound is still recorded as asked for, but no stopEffect follows. Effect and
        // music use the same name here, so the two refusals log one warning.
        const Lines refused{"playEffect(" + name + ")", "playMusic(" + name + ", loop)"};
        const Lines warned{"W/engine: sound " + name + " cannot be loaded; it plays nothing"};
        EXPECT_EQ(backend.commands(), sound.plays ? played : refused);
        EXPECT_EQ(log.lines(), sound.plays ? Lines{} : warned);
    }
}

}  // namespace
