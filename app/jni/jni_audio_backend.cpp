/*
 * Turns the engine's sound commands into calls on the host's audio class, one HostMethodRef per
 * command. Sounds are passed by name alone; the path argument goes unused. A missing method, a
 * Java exception or a failed string ends as "not played".
 */
#include "jni_audio_backend.h"

#include <climits>

#include "java_vm.h"

namespace tinselfit::jni {
unsigned JniAudioBackend::playEffect(const std::string& name, const std::string&, bool loop) {
    const LocalString fileName(attachedEnv(), name);
    // Also covers a thread without an environment, for which LocalString holds nullptr.
    if (fileName.get() == nullptr) {
        return 0;
    }
    // The host's handles are positive ints; 0 or less says the sound cannot be played.
    const std::optional<jint> handle = playEffect_.callInt({fileName.value(), javaBool(loop)});
    return handle && *handle > 0 ? static_cast<unsigned>(*handle) : 0;
}

void JniAudioBackend::stopEffect(unsigned handle) {
    // playEffect never gives out such a handle, and the cast to jint would make it negative.
    if (handle > INT_MAX) {
        return;
    }
    stopEffect_.callVoid({jvalue{.i = static_cast<jint>(handle)}});
}

void JniAudioBackend::stopAllEffects() {
    stopAllEffects_.callVoid({});
}

bool JniAudioBackend::playMusic(const std::string& name, const std::string&, bool loop) {
    const LocalString fileName(attachedEnv(), name);
    if (fileName.get() == nullptr) {
        return false;
    }
    return playMusic_.callBoolean({fileName.value(), javaBool(loop)}).value_or(false);
}

void JniAudioBackend::setMusicVolume(float volume) {
    setMusicVolume_.callVoid({jvalue{.f = volume}});
}

void JniAudioBackend::setEffectsVolume(float volume) {
    setEffectsVolume_.callVoid({jvalue{.f = volume}});
}

}  // namespace tinselfit::jni
