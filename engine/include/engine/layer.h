#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/touch.h"

namespace engine {

/// A screen's container. Its content size is the window size and its position is its
/// bottom-left corner. An enabled layer of the running scene receives every touch that no menu
/// took, all touches of an event at once, and the back key.
class Layer : public Node {
  public:
    Layer();

    /// The layer's set-up; derived layers call it first and build themselves after it.
    virtual bool init();

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }
    bool isBackKeyEnabled() const { return backKeyEnabled_; }

    /// Each set holds the touches of one event that no menu took; it is never empty.
    virtual void onTouchesBegan(const std::vector<Touch>& touches);
    virtual void onTouchesMoved(const std::vector<Touch>& touches);
    virtual void onTouchesEnded(const std::vector<Touch>& touches);
    virtual void onTouchesCancelled(const std::vector<Touch>& touches);
    virtual void onBackKey();

  private:
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

}  // namespace engine
