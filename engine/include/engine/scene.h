#pragma once

#include <string>

#include "engine/node.h"

namespace engine {

/// The root of what the director shows. Its content size is the window size, its position is
/// its bottom-left corner and its anchor point (centre by default) is the pivot of scaling.
class Scene : public Node {
  public:
    Scene();
    explicit Scene(std::string name);

    /// A label the game gives the scene (its screen's class name); hosts log it.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

  private:
    std::string name_;
};

}  // namespace engine
