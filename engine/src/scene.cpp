#include "engine/scene.h"

#include "engine/engine.h"
#include "window_sized.h"

namespace engine {
namespace {

/// A scene is made before the nodes it will hold: the pictures they take hold of are its own.
void beginScenePictures() {
    if (Engine* engine = Engine::currentOrNull()) {
        engine->pictures().beginScene();
    }
}

}  // namespace

Scene::Scene() {
    makeWindowSized(*this);
    beginScenePictures();
}

Scene::Scene(std::string name) : name_(std::move(name)) {
    makeWindowSized(*this);
    beginScenePictures();
}

}  // namespace engine
