/*
 * Plays effects and music by name: a name goes through the path resolver to the backend. A sound
 * that cannot be found or loaded is logged once per name and plays nothing, so callers need not
 * handle the failure.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/log.h"

namespace engine {
namespace {

// Handles from here up stand for effects that play nothing. Backend handles must stay below, as
// stopEffect ignores this range.
constexpr unsigned kFirstSilentHandle = 0x80000000u;

float backendVolume(float volume) {
    // NaN is caught first, since std::clamp would hand it back unchanged; 1.7 becomes 1.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

AudioEngine::AudioEngine(AudioBackend& backend, PathResolver resolvePath)
    : backend_(backend),
      resolvePath_(std::move(resolvePath)),
      nextSilentHandle_(kFirstSilentHandle) {}

unsigned AudioEngine::playEffect(const std::string& name, bool loop) {
    const std::string path = pathOf(name);
    const unsigned handle = path.empty() ? 0 : backend_.playEffect(name, path, loop);
    if (handle != 0) {
        return handle;
    }
    if (!path.empty()) {
        warnOnce(name, "cannot be loaded; it plays nothing");
    }
    const unsigned silent = nextSilentHandle_;
    // After the highest value the count goes back to the first silent handle, not to 0 or into the
    // backend's range.
    nextSilentHandle_ = nextSilentHandle_ == ~0u ? kFirstSilentHandle : nextSilentHandle_ + 1;
    return silent;
}

void AudioEngine::stopEffect(unsigned handle) {
    if (handle == 0 || handle >= kFirstSilentHandle) {
        return;
    }
    backend_.stopEffect(handle);
}

void AudioEngine::stopAllEffects() {
    backend_.stopAllEffects();
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    const std::string path = pathOf(name);
    if (!path.empty() && !backend_.playMusic(name, path, loop)) {
        warnOnce(name, "cannot be loaded; it plays nothing");
    }
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    backend_.setMusicVolume(backendVolume(volume));
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    backend_.setEffectsVolume(backendVolume(volume));
}

std::string AudioEngine::pathOf(const std::string& name) {
    std::string path = resolvePath_ ? resolvePath_(name) : std::string();
    if (path.empty()) {
        warnOnce(name, "not found; it plays nothing");
    }
    return path;
}

void AudioEngine::warnOnce(const std::string& name, const char* problem) {
    // Both problems share one set of names, so a name logged as not found is not logged again if
    // it later fails to load.
    if (warnedNames_.insert(name).second) {
        logf(LogLevel::Warn, "engine", "sound %s %s", name.c_str(), problem);
    }
}

}  // namespace engine
