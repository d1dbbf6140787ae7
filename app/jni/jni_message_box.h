#pragma once

#include "engine/message_box.h"
#include "host_method.h"

namespace tinselfit::jni {

/// Shows messages through the host's activity: EngineActivity.showMessageBox(title, text). The
/// host shows it and returns at once.
class JniMessageBox final : public engine::MessageBox {
  public:
    void show(const std::string& title, const std::string& message) override;

  private:
    HostMethodRef show_{"EngineActivity", "showMessageBox",
                        "(Ljava/lang/String;Ljava/lang/String;)V"};
};

}  // namespace tinselfit::jni
