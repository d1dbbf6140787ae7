#pragma once

#include "engine/audio.h"

namespace web {

/// Sounds through the page's Web Audio: the browser decodes the mp3s of the pack, and starts
/// playing once the player first touches the page, as browsers require.
class WebAudioBackend final : public engine::AudioBackend {
  public:
    unsigned playEffect(const std::string& name, const std::string& path, bool loop) override;
    void stopEffect(unsigned handle) override;
    void stopAllEffects() override;
    bool playMusic(const std::string& name, const std::string& path, bool loop) override;
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

  private:
    unsigned nextHandle_ = 1;
};

}  // namespace web
