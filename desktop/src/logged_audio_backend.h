#pragma once

#include "engine/audio.h"
#include "engine/recording_audio.h"

namespace desktop {

/// Plays through another backend and writes every command to the log as "I/Audio: COMMAND", in
/// the recording backend's words ("playEffect(NAME)", "musicVolume(V)", ...).
class LoggedAudioBackend final : public engine::AudioBackend {
  public:
    /// `player` is not owned and must outlive this backend.
    explicit LoggedAudioBackend(engine::AudioBackend& player);

    unsigned playEffect(const std::string& name, const std::string& path, bool loop) override;
    void stopEffect(unsigned handle) override;
    void stopAllEffects() override;
    bool playMusic(const std::string& name, const std::string& path, bool loop) override;
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

  private:
    /// Keeps the logger's own list of commands from growing through a long session.
    void forgetLogged() { logger_.clear(); }

    engine::AudioBackend& player_;
    engine::RecordingAudioBackend logger_;
};

/// Writes one audio command line to the log; give it to a RecordingAudioBackend for a run that
/// plays nothing and logs the same in every run.
void logAudioCommand(const std::string& command);

}  // namespace desktop
