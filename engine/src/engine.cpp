#include "engine/engine.h"

#include <cstdlib>

#include "engine/audio.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "engine/renderer.h"

namespace engine {
namespace {

Engine* installed = nullptr;

[[noreturn]] void missing(const char* what) {
    logf(LogLevel::Error, "engine", "%s is not available", what);
    std::abort();
}

}  // namespace

Engine::Engine(Renderer& renderer, MessageBox& messageBox, Files files)
    : renderer_(renderer),
      messageBox_(messageBox),
      files_(std::move(files)),
      textures_(files_, pictures_),
      director_(std::make_unique<Director>(renderer, pictures_)) {
    renderer.usePictures(pictures_);
    // Pictures of the scene gone that the next one does not show keep their place in the cache
    // but not their memory: scenes hold many large pictures, and each is read again if asked for.
    director_->setSceneEndedHook([this] { textures_.evictUnused(); });
}

Engine::~Engine() {
    // Scenes go while this engine is still the current one, for destructors that reach it.
    director_.reset();
    if (installed == this) {
        installed = nullptr;
    }
}

Engine& Engine::current() {
    if (installed == nullptr) {
        missing("no engine is installed: the engine");
    }
    return *installed;
}

Engine* Engine::currentOrNull() {
    return installed;
}

void Engine::setCurrent(Engine* engine) {
    installed = engine;
}

void Engine::setAudio(std::unique_ptr<AudioEngine> audio) {
    audio_ = std::move(audio);
}

void Engine::setStore(std::unique_ptr<KeyValueStore> store) {
    store_ = std::move(store);
}

AudioEngine& Engine::audio() {
    if (!audio_) {
        missing("the audio engine");
    }
    return *audio_;
}

KeyValueStore& Engine::store() {
    if (!store_) {
        missing("the store");
    }
    return *store_;
}

ScopedCurrentEngine::ScopedCurrentEngine(Engine& engine) : previous_(Engine::currentOrNull()) {
    Engine::setCurrent(&engine);
}

ScopedCurrentEngine::~ScopedCurrentEngine() {
    Engine::setCurrent(previous_);
}

}  // namespace engine
