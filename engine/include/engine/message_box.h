#pragma once

#include <string>
#include <vector>

namespace engine {

/// Shows the player a message with a title. Hosts give their own; it never blocks.
class MessageBox {
  public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& title, const std::string& message) = 0;
};

/// Writes the message to the log ("I/engine: message box: TITLE: MESSAGE").
class LogMessageBox final : public MessageBox {
  public:
    void show(const std::string& title, const std::string& message) override;
};

/// Keeps every message shown, for tests.
class RecordingMessageBox final : public MessageBox {
  public:
    struct Shown {
        std::string title;
        std::string message;
    };
    void show(const std::string& title, const std::string& message) override {
        shown.push_back({title, message});
    }
    std::vector<Shown> shown;
};

}  // namespace engine
