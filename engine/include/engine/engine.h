#pragma once

#include <cstdint>
#include <memory>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/notifications.h"
#include "engine/picture_pool.h"
#include "engine/texture_cache.h"

namespace engine {

class AudioEngine;
class MessageBox;
class Renderer;
class KeyValueStore;

/// The engine's shared parts, reachable from game code through `Engine::current()`. An ordinary
/// object: production installs one per process, tests make their own and install it with a
/// `ScopedCurrentEngine`. Nodes must not outlive the engine they were made under.
class Engine {
  public:
    /// The renderer and message box are not owned and must outlive the engine.
    Engine(Renderer& renderer, MessageBox& messageBox, Files files);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The installed engine; stops the process with a log line when there is none.
    static Engine& current();
    static Engine* currentOrNull();
    /// Installs `engine` (nullptr: none). Not owned.
    static void setCurrent(Engine* engine);

    Director& director() { return *director_; }
    TextureCache& textures() { return textures_; }
    PicturePool& pictures() { return pictures_; }
    const Files& files() const { return files_; }
    Notifications& notifications() { return notifications_; }
    MessageBox& messageBox() { return messageBox_; }
    Renderer& renderer() { return renderer_; }

    /// The audio engine and the store are made by the host (they need the files) and given here.
    void setAudio(std::unique_ptr<AudioEngine> audio);
    void setStore(std::unique_ptr<KeyValueStore> store);
    bool hasStore() const { return store_ != nullptr; }
    /// Stop the process with a log line when not given.
    AudioEngine& audio();
    KeyValueStore& store();

    /// Seeds for particle emitters: the same sequence in every run.
    std::uint32_t nextRandomSeed() { return ++seedCounter_; }

  private:
    Renderer& renderer_;
    MessageBox& messageBox_;
    Files files_;
    Notifications notifications_;
    /// Before everything that holds pictures.
    PicturePool pictures_;
    TextureCache textures_;
    std::unique_ptr<AudioEngine> audio_;
    std::unique_ptr<KeyValueStore> store_;
    std::uint32_t seedCounter_ = 0;
    // Last, so that scenes go first.
    std::unique_ptr<Director> director_;
};

/// Installs an engine for the lifetime of the scope and restores the previous one after.
class ScopedCurrentEngine {
  public:
    explicit ScopedCurrentEngine(Engine& engine);
    ~ScopedCurrentEngine();
    ScopedCurrentEngine(const ScopedCurrentEngine&) = delete;
    ScopedCurrentEngine& operator=(const ScopedCurrentEngine&) = delete;

  private:
    Engine* previous_;
};

}  // namespace engine
