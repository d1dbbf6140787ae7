/*
 * Plays effects on SDL_mixer channels and one piece of music at a time. The constructor either
 * opens the device or leaves the backend closed, and the methods check that state, so a closed
 * backend can be called like an open one. Callers know an effect by its handle, and channelOwners
 * links handles to mixer channels. That table must stay as long as the mixer's channel list, so
 * both grow together.
 */
#include "engine/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/log.h"
#include "quiet_alsa_errors.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
// At 44100 Hz a buffer of 1024 frames lasts about 23 ms.
constexpr int kChunkFrames = 1024;
constexpr int kFirstChannelCount = 16;
// Effects beyond this many at once are dropped.
constexpr int kMostChannels = 64;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64; values outside the range are clamped.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlMixerAudioBackend::Mixer {
    bool open = false;
    /// nullptr for a file that could not be decoded, so it is not tried again.
    std::unordered_map<std::string, Mix_Chunk*> chunks;
    Mix_Music* music = nullptr;
    // Empty whenever no music is loaded.
    std::string musicPath;
    /// The handle last started on each channel; 0 when none.
    std::vector<unsigned> channelOwners;
    // Raised before use, so the first handle is 1 and 0 stays free to mean none.
    unsigned lastHandle = 0;
    int effectsVolume = MIX_MAX_VOLUME;

    Mix_Chunk* chunkFor(const std::string& path) {
        const auto found = chunks.find(path);
        if (found != chunks.end()) {
            return found->second;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        chunks.emplace(path, chunk);
        return chunk;
    }

    int startOnFreeChannel(Mix_Chunk* chunk, bool loop) {
        const int loops = loop ? -1 : 0;
        // Channel -1 asks for the first free one, and the result is negative when all are busy.
        int channel = Mix_PlayChannel(-1, chunk, loops);
        if (channel < 0 && channelOwners.size() < static_cast<std::size_t>(kMostChannels)) {
            // Doubles from 16 to 32 to 64. At 64 the effect is not started and the result stays
            // negative.
            const int count = std::min(kMostChannels, static_cast<int>(channelOwners.size()) * 2);
            Mix_AllocateChannels(count);
            // New channels start at full volume, so the chosen volume is applied again.
            Mix_Volume(-1, effectsVolume);
            channelOwners.resize(static_cast<std::size_t>(count), 0);
            channel = Mix_PlayChannel(-1, chunk, loops);
        }
        return channel;
    }

    // Starting an effect overwrites the channel's owner, so the handle of an earlier effect is no
    // longer found and cannot stop the newer one.
    int channelOf(unsigned handle) const {
        const auto found = std::find(channelOwners.begin(), channelOwners.end(), handle);
        return found == channelOwners.end() ? -1 : static_cast<int>(found - channelOwners.begin());
    }
};

SdlMixerAudioBackend::SdlMixerAudioBackend() : mixer_(std::make_unique<Mixer>()) {
    // Lives until the constructor returns, so it covers both attempts to reach a device.
    const QuietAlsaErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logf(LogLevel::Warn, "engine", "no sound device (%s); sound is off", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kChunkFrames) != 0) {
        logf(LogLevel::Warn, "engine", "no sound device (%s); sound is off", Mix_GetError());
        // Undoes the steps above by hand, because the destructor does nothing for a backend that
        // is not open.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mixer_->open = true;
    Mix_AllocateChannels(kFirstChannelCount);
    mixer_->channelOwners.assign(kFirstChannelCount, 0);
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    if (!mixer_->open) {
        return;
    }
    // Playback stops before the chunks and music it reads from are freed, and the device closes
    // after that.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (const auto& [path, chunk] : mixer_->chunks) {
        Mix_FreeChunk(chunk);
    }
    Mix_FreeMusic(mixer_->music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

unsigned SdlMixerAudioBackend::playEffect(const std::string&, const std::string& path, bool loop) {
    Mixer& m = *mixer_;
    if (!m.open) {
        // A closed backend still hands out a fresh handle, so to the caller the effect counts as
        // started; 0 is kept for a file that cannot be decoded.
        return ++m.lastHandle;
    }
    Mix_Chunk* chunk = m.chunkFor(path);
    if (chunk == nullptr) {
        return 0;
    }
    const unsigned handle = ++m.lastHandle;
    const int channel = m.startOnFreeChannel(chunk, loop);
    // When no channel was free the handle is returned all the same, but it owns no channel:
    // isPlaying gives false and stopEffect does nothing.
    if (channel >= 0) {
        m.channelOwners[static_cast<std::size_t>(channel)] = handle;
    }
    return handle;
}

void SdlMixerAudioBackend::stopEffect(unsigned handle) {
    // Zero marks an unowned channel in the table, so searching for it would find one of those. In
    // a closed backend the table is empty and no handle is found.
    const int channel = handle == 0 ? -1 : mixer_->channelOf(handle);
    if (channel < 0) {
        return;
    }
    Mix_HaltChannel(channel);
    mixer_->channelOwners[static_cast<std::size_t>(channel)] = 0;
}

void SdlMixerAudioBackend::stopAllEffects() {
    if (!mixer_->open) {
        return;
    }
    Mix_HaltChannel(-1);
    std::fill(mixer_->channelOwners.begin(), mixer_->channelOwners.end(), 0u);
}

bool SdlMixerAudioBackend::playMusic(const std::string&, const std::string& path, bool loop) {
    Mixer& m = *mixer_;
    if (!m.open) {
        return true;
    }
    // The same path reuses the loaded music and starts it again. After a failed load music is
    // null, so the next call tries the file again, unlike effects.
    if (m.music == nullptr || m.musicPath != path) {
        Mix_HaltMusic();
        Mix_FreeMusic(m.music);
        m.music = Mix_LoadMUS(path.c_str());
        m.musicPath = m.music != nullptr ? path : std::string();
    }
    if (m.music == nullptr) {
        return false;
    }
    // 0 loops plays once.
    Mix_PlayMusic(m.music, loop ? -1 : 0);
    return true;
}

void SdlMixerAudioBackend::setMusicVolume(float volume) {
    if (mixer_->open) {
        Mix_VolumeMusic(mixerVolume(volume));
    }
}

void SdlMixerAudioBackend::setEffectsVolume(float volume) {
    // Kept even when closed, and used again when startOnFreeChannel adds channels.
    mixer_->effectsVolume = mixerVolume(volume);
    if (mixer_->open) {
        Mix_Volume(-1, mixer_->effectsVolume);
    }
}

bool SdlMixerAudioBackend::isOpen() const {
    return mixer_->open;
}

bool SdlMixerAudioBackend::isPlaying(unsigned handle) const {
    const int channel = handle == 0 ? -1 : mixer_->channelOf(handle);
    // An effect that ends by itself leaves its handle in the table, so the mixer must be asked as
    // well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

bool SdlMixerAudioBackend::isMusicPlaying() const {
    return mixer_->open && Mix_PlayingMusic() != 0;
}

}  // namespace engine
