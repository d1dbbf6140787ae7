#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine {

/// Plays nothing and keeps every command as a line: "playEffect(NAME)", "stopEffect(HANDLE)",
/// "stopAllEffects()", "playMusic(NAME, loop)" or "playMusic(NAME, once)", "musicVolume(V)",
/// "effectsVolume(V)", with the file name as the game gave it and V printed with %g.
class RecordingAudioBackend final : public AudioBackend {
  public:
    /// Whether the lines are kept for `commands()`: a run that only hands them on (to the log)
    /// keeps none, so that nothing grows with the run's length.
    enum class Keeping { EveryCommand, Nothing };
    /// Whether each sound's file is first looked at as a player would load it: one that is
    /// missing or does not begin as an MP3, WAV or Ogg sound then cannot be loaded (playEffect
    /// gives 0, playMusic false), and the game logs it. Its command is recorded all the same.
    /// A run that stands in for a player checks; tests that name sounds without files do not.
    enum class Checking { Nothing, SoundFiles };

    /// `onCommand`, when given, also sees each line as it is recorded.
    explicit RecordingAudioBackend(std::function<void(const std::string&)> onCommand = {},
                                   Keeping keeping = Keeping::EveryCommand,
                                   Checking checking = Checking::Nothing);

    unsigned playEffect(const std::string& name, const std::string& path, bool loop) override;
    void stopEffect(unsigned handle) override;
    void stopAllEffects() override;
    bool playMusic(const std::string& name, const std::string& path, bool loop) override;
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

    const std::vector<std::string>& commands() const { return commands_; }
    void clear() { commands_.clear(); }

  private:
    void record(std::string line);
    bool loads(const std::string& path) const;

    std::function<void(const std::string&)> onCommand_;
    Keeping keeping_;
    Checking checking_;
    std::vector<std::string> commands_;
    unsigned lastHandle_ = 0;
};

/// Plays through another backend and writes every command to the log as "I/Audio: COMMAND", in
/// the recording backend's words.
class LoggedAudioBackend final : public AudioBackend {
  public:
    /// `player` is not owned and must outlive this backend.
    explicit LoggedAudioBackend(AudioBackend& player);

    unsigned playEffect(const std::string& name, const std::string& path, bool loop) override;
    void stopEffect(unsigned handle) override;
    void stopAllEffects() override;
    bool playMusic(const std::string& name, const std::string& path, bool loop) override;
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

  private:
    /// Keeps the logger's own list of commands from growing through a long session.
    void forgetLogged() { logger_.clear(); }

    AudioBackend& player_;
    RecordingAudioBackend logger_;
};

/// Writes one audio command line to the log; give it to a RecordingAudioBackend for a run that
/// plays nothing and logs the same in every run.
void logAudioCommand(const std::string& command);

}  // namespace engine
