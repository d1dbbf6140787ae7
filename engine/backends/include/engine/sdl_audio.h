#pragma once

#include <memory>
#include <string>

#include "engine/audio.h"

namespace engine {

/// Sound on the desktop through SDL2_mixer. Effects are decoded once and cached by path (MP3
/// through the mixer's decoder); music streams from its file.
class SdlMixerAudioBackend final : public AudioBackend {
  public:
    /// Opens the default sound device. When none opens, logs once and plays nothing.
    SdlMixerAudioBackend();
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    unsigned playEffect(const std::string& name, const std::string& path, bool loop) override;
    void stopEffect(unsigned handle) override;
    void stopAllEffects() override;
    bool playMusic(const std::string& name, const std::string& path, bool loop) override;
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

    /// False when no sound device could be opened.
    bool isOpen() const;
    /// Whether the effect started under `handle` is still sounding.
    bool isPlaying(unsigned handle) const;
    bool isMusicPlaying() const;

  private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine
