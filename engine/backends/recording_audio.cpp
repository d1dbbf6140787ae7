/*
 * Turns audio calls into lines of text and hands them to a callback, a kept list or both. The
 * recording backend plays nothing: it answers with made-up handles and, unless checking is off,
 * fails a sound whose file does not begin like a playable one. The logging backend sends each call
 * first to such a recorder, whose callback writes the log, and then to the real player, whose
 * answer is the one returned.
 */
#include "engine/recording_audio.h"

#include <cstdio>

#include "engine/log.h"
#include "sound_header.h"

namespace engine {
namespace {

// With %g a volume of 0.5 gives "musicVolume(0.5)" and 1.0 gives "musicVolume(1)", without
// trailing zeros.
std::string volumeLine(const char* command, float volume) {
    char text[64];
    std::snprintf(text, sizeof text, "%s(%g)", command, static_cast<double>(volume));
    return text;
}

}  // namespace

RecordingAudioBackend::RecordingAudioBackend(std::function<void(const std::string&)> onCommand,
                                             Keeping keeping, Checking checking)
    : onCommand_(std::move(onCommand)), keeping_(keeping), checking_(checking) {}

// The command is recorded before the file is checked, so a failed play still leaves its line.
// Handles count up from the last one given; 0 means failure and uses up no number.
unsigned RecordingAudioBackend::playEffect(const std::string& name, const std::string& path, bool) {
    record("playEffect(" + name + ")");
    return loads(path) ? ++lastHandle_ : 0;
}

void RecordingAudioBackend::stopEffect(unsigned handle) {
    record("stopEffect(" + std::to_string(handle) + ")");
}

void RecordingAudioBackend::stopAllEffects() {
    record("stopAllEffects()");
}

bool RecordingAudioBackend::playMusic(const std::string& name, const std::string& path, bool loop) {
    record("playMusic(" + name + (loop ? ", loop)" : ", once)"));
    return loads(path);
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    record(volumeLine("musicVolume", volume));
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    record(volumeLine("effectsVolume", volume));
}

void RecordingAudioBackend::record(std::string line) {
    if (onCommand_) {
        onCommand_(line);
    }
    // The callback has to run before this, because the line is moved into the list here.
    if (keeping_ == Keeping::EveryCommand) {
        commands_.push_back(std::move(line));
    }
}

bool RecordingAudioBackend::loads(const std::string& path) const {
    return checking_ == Checking::Nothing || beginsAsPlayableSound(path);
}

void logAudioCommand(const std::string& command) {
    logf(LogLevel::Info, "Audio", "%s", command.c_str());
}

LoggedAudioBackend::LoggedAudioBackend(AudioBackend& player)
    : player_(player), logger_(logAudioCommand) {}

// The logger's handle is dropped: callers get the player's handle, which is the one stopEffect
// must pass back to the player.
unsigned LoggedAudioBackend::playEffect(const std::string& name, const std::string& path,
                                        bool loop) {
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

}  // namespace engine
