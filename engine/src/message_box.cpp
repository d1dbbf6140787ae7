/*
 * Shows a message box by writing its title and text to the log.
 */
#include "engine/message_box.h"

#include "engine/log.h"

namespace engine {

void LogMessageBox::show(const std::string& title, const std::string& message) {
    logf(LogLevel::Info, "engine", "message box: %s: %s", title.c_str(), message.c_str());
}

}  // namespace engine
