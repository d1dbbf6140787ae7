/*
 * Fits a node to the current engine's window; without an engine its content size stays unchanged.
 */
#include "window_sized.h"

#include "engine/engine.h"

namespace engine {

void makeWindowSized(Node& node) {
    node.setIgnoreAnchorPointForPosition(true);
    node.setAnchorPoint({0.5f, 0.5f});
    if (Engine* engine = Engine::currentOrNull()) {
        node.setContentSize(engine->director().windowSize());
    }
}

}  // namespace engine
