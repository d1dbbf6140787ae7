#pragma once

#include "engine/audio.h"
#include "host_method.h"

namespace tinselfit::jni {

/// Plays through the host's audio class (EngineAudio), on the drawing thread, with the sounds'
/// file names relative to the resource folder. Volumes arrive as 0 (silent) .. 1 (loudest).
class JniAudioBackend final : public engine::AudioBackend {
  public:
    unsigned playEffect(const std::string& name, const std::string& path, bool loop) override;
    void stopEffect(unsigned handle) override;
    void stopAllEffects() override;
    bool playMusic(const std::string& name, const std::string& path, bool loop) override;
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

  private:
    HostMethodRef playEffect_{"EngineAudio", "playEffect", "(Ljava/lang/String;Z)I"};
    HostMethodRef stopEffect_{"EngineAudio", "stopEffect", "(I)V"};
    HostMethodRef stopAllEffects_{"EngineAudio", "stopAllEffects", "()V"};
    HostMethodRef playMusic_{"EngineAudio", "playMusic", "(Ljava/lang/String;Z)Z"};
    HostMethodRef setMusicVolume_{"EngineAudio", "setMusicVolume", "(F)V"};
    HostMethodRef setEffectsVolume_{"EngineAudio", "setEffectsVolume", "(F)V"};
};

}  // namespace tinselfit::jni
