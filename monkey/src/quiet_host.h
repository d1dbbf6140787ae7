#pragma once

#include <string>
#include <vector>

#include "shell/host_bridge.h"

namespace monkey {

/// The host's classes as the real host has them, answering every call the game makes and
/// keeping nothing, so that a long run holds no growing record of them.
class QuietHost final : public tinselfit::HostBridge {
  public:
    bool callStatic(const std::string& className, const std::string& method,
                    const std::string& signature,
                    const std::vector<std::string>& arguments) override;
    long calls() const { return calls_; }

  private:
    long calls_ = 0;
};

}  // namespace monkey
