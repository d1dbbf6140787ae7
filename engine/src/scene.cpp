/*
 * Both constructors pass the new scene to makeWindowSized, named or not.
 */
#include "engine/scene.h"

#include "window_sized.h"

namespace engine {

Scene::Scene() {
    makeWindowSized(*this);
}

Scene::Scene(std::string name) : name_(std::move(name)) {
    makeWindowSized(*this);
}

}  // namespace engine
