#pragma once

#include <functional>
#include <set>
#include <string>

namespace engine {

/// Plays sounds on one platform. Effects and music are addressed by full path; `name` is the
/// file name as the game gave it, for backends that report what was played.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    /// Starts an effect. Returns the backend's handle for it, counting up from 1 and never
    /// reused, or 0 when the sound cannot be loaded.
    virtual unsigned playEffect(const std::string& name, const std::string& path, bool loop) = 0;
    /// Unknown and finished handles are ignored.
    virtual void stopEffect(unsigned handle) = 0;
    virtual void stopAllEffects() = 0;
    /// Replaces the music that plays. False when the sound cannot be loaded.
    virtual bool playMusic(const std::string& name, const std::string& path, bool loop) = 0;
    /// 0 silent .. 1 loudest.
    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

/// The game's audio: effects and background music by file name, and two volumes.
class AudioEngine {
  public:
    /// Finds a sound's full path from its file name; "" when there is none.
    using PathResolver = std::function<std::string(const std::string& name)>;

    /// The backend is not owned and must outlive the engine.
    AudioEngine(AudioBackend& backend, PathResolver resolvePath);

    /// Returns a handle > 0. A sound that is missing or cannot be loaded logs once per name
    /// and gives a handle that plays nothing.
    unsigned playEffect(const std::string& name, bool loop = false);
    /// 0 and the handles of sounds that play nothing are ignored.
    void stopEffect(unsigned handle);
    void stopAllEffects();
    void playBackgroundMusic(const std::string& name, bool loop);
    /// 0 is silent; 1 and above are the loudest. Values are kept as given.
    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

  private:
    /// The path to play, or "" after logging (once per name) that there is none.
    std::string pathOf(const std::string& name);
    void warnOnce(const std::string& name, const char* problem);

    AudioBackend& backend_;
    PathResolver resolvePath_;
    std::set<std::string> warnedNames_;
    /// Handles of sounds that play nothing, above any backend handle.
    unsigned nextSilentHandle_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
