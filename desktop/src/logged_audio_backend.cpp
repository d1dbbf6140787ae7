/*
 * Sends each audio command first to logger_, which reports it through logAudioCommand, and then to
 * player_, which does the playing. Results come from player_ alone. forgetLogged follows every
 * logger call.
 */
#include "logged_audio_backend.h"

#include "engine/log.h"

namespace desktop {

void logAudioCommand(const std::string& command) {
    // The command goes in as an argument, not as the format, so a percent sign in a file name is
    // printed as it is.
    engine::logf(engine::LogLevel::Info, "Audio", "%s", command.c_str());
}

LoggedAudioBackend::LoggedAudioBackend(engine::AudioBackend& player)
    : player_(player), logger_(logAudioCommand) {}

unsigned LoggedAudioBackend::playEffect(const std::string& name, const std::string& path,
                                        bool loop) {
    // The logger's return value is dropped; callers get the player's handle, and stopEffect passes
    // that same handle to both.
    logger_.playEffect(name, path, loop);
    forgetLogged();
    return player_.playEffect(name, path, loop);
}

void LoggedAudioBackend::stopEffect(unsigned handle) {
    logger_.stopEffect(handle);
    forgetLogged();
    player_.stopEffect(handle);
}

void LoggedAudioBackend::stopAllEffects() {
    logger_.stopAllEffects();
    forgetLogged();
    player_.stopAllEffects();
}

bool LoggedAudioBackend::playMusic(const std::string& name, const std::string& path, bool loop) {
    // Logged before playing, so the command appears in the log even when the player then returns
    // false.
    logger_.playMusic(name, path, loop);
    forgetLogged();
    return player_.playMusic(name, path, loop);
}

void LoggedAudioBackend::setMusicVolume(float volume) {
    logger_.setMusicVolume(volume);
    forgetLogged();
    player_.setMusicVolume(volume);
}

void LoggedAudioBackend::setEffectsVolume(float volume) {
    logger_.setEffectsVolume(volume);
    forgetLogged();
    player_.setEffectsVolume(volume);
}

}  // namespace desktop
