#pragma once

#include "shell/host_bridge.h"

namespace tinselfit::jni {

/// Calls the host's static Java methods through the kept VM, from any thread (attaching it when
/// needed). Every local reference made is released and every exception checked and cleared.
class JniHostBridge final : public HostBridge {
  public:
    bool callStatic(const std::string& className, const std::string& method,
                    const std::string& signature,
                    const std::vector<std::string>& arguments) override;
};

}  // namespace tinselfit::jni
