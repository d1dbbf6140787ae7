#pragma once

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/message_box.h"
#include "shell/host_bridge.h"

namespace web {

/// The host's classes in the page: each call of a method the real host has goes to the page's
/// host object, which logs it as "I/Host: CLASS.METHOD(ARGS)" and acts on it (the share call
/// offers the picture to the player; ads and analytics are only logged).
class WebHost final : public tinselfit::HostBridge {
  public:
    bool callStatic(const std::string& className, const std::string& method,
                    const std::string& signature,
                    const std::vector<std::string>& arguments) override;
};

/// Shows a message on the page, over the canvas.
class WebMessageBox final : public engine::MessageBox {
  public:
    void show(const std::string& title, const std::string& message) override;
};

/// Log lines to the browser's console (and to the test's report when one listens).
class WebLogSink final : public engine::LogSink {
  public:
    void write(engine::LogLevel level, std::string_view tag, std::string_view message) override;
};

}  // namespace web
