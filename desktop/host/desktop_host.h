#pragma once

#include <string>
#include <vector>

#include "engine/message_box.h"
#include "shell/host_bridge.h"

namespace tinselfit {

/// In-process versions of the host's classes (Tinselfit, AndroidJNI, AnalyticsBridge,
/// EngineActivity) for the desktop player, the headless runner and tests. Each call a host
/// method receives is logged as "I/Host: CLASS.METHOD(ARGS)", ARGS the texts comma-separated,
/// and kept. A method the real host does not have is not found.
class DesktopHost final : public HostBridge {
  public:
    bool callStatic(const std::string& className, const std::string& method,
                    const std::string& signature,
                    const std::vector<std::string>& arguments) override;

    /// Every call received, as "CLASS.METHOD(ARGS)", oldest first.
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

  private:
    std::vector<std::string> calls_;
};

/// Shows a message as the log line "I/MessageBox: TITLE | TEXT".
class DesktopMessageBox final : public engine::MessageBox {
  public:
    void show(const std::string& title, const std::string& message) override;
};

}  // namespace tinselfit
