/*
 * Connects the game's host calls, message boxes and log lines to the page. Host calls are checked
 * against the table of known methods first; messages and log lines go straight through.
 */
#include "web_host.h"

#include <string_view>

#include "page_calls.h"
#include "shell/host_methods.h"

namespace web {
namespace {

// All three texts must match, so a known method with another signature is refused.
bool hostHas(std::string_view className, std::string_view method, std::string_view signature) {
    for (const tinselfit::HostMethod& known : tinselfit::kHostMethods) {
        if (className == known.className && method == known.name && signature == known.signature) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool WebHost::callStatic(const std::string& className, const std::string& method,
                         const std::string& signature, const std::vector<std::string>& arguments) {
    if (!hostHas(className, method, signature)) {
        return false;
    }
    std::string joined;
    for (const std::string& argument : arguments) {
        joined += argument;
        // Each argument ends in a NUL: "a" and "bc" make five bytes. The length is passed along
        // because a C string would end at the first NUL.
        joined += '\0';
    }
    tinselfit_page_host_call(className.c_str(), method.c_str(), joined.data(),
                             static_cast<int>(joined.size()));
    return true;
}

void WebMessageBox::show(const std::string& title, const std::string& message) {
    engine::logf(engine::LogLevel::Info, "MessageBox", "%s | %s", title.c_str(), message.c_str());
    tinselfit_page_message_box(title.c_str(), message.c_str());
}

void WebLogSink::write(engine::LogLevel level, std::string_view tag, std::string_view message) {
    std::string line;
    line += engine::logLevelLetter(level);
    line += '/';
    line += tag;
    line += ": ";
    line += message;
    tinselfit_page_log(static_cast<int>(level), line.c_str());
}

}  // namespace web
