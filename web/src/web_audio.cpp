/*
 * Plays effects and music by passing file paths to the page. Both play methods first ask whether
 * the file exists, so a missing sound is reported to the caller and the page is not asked to play
 * it.
 */
#include "web_audio.h"

#include "page_calls.h"

namespace web {

unsigned WebAudioBackend::playEffect(const std::string&, const std::string& path, bool loop) {
    if (!tinselfit_page_sound_exists(path.c_str())) {
        // Handles count up from 1, which leaves 0 to mean that nothing plays.
        return 0;
    }
    const unsigned handle = nextHandle_++;
    tinselfit_page_effect_play(handle, path.c_str(), loop);
    return handle;
}

void WebAudioBackend::stopEffect(unsigned handle) {
    tinselfit_page_effect_stop(handle);
}

void WebAudioBackend::stopAllEffects() {
    tinselfit_page_effects_stop_all();
}

bool WebAudioBackend::playMusic(const std::string&, const std::string& path, bool loop) {
    if (!tinselfit_page_sound_exists(path.c_str())) {
        return false;
    }
    tinselfit_page_music_play(path.c_str(), loop);
    return true;
}

void WebAudioBackend::setMusicVolume(float volume) {
    tinselfit_page_music_volume(volume);
}

void WebAudioBackend::setEffectsVolume(float volume) {
    tinselfit_page_effects_volume(volume);
}

}  // namespace web
