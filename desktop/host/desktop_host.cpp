/*
 * Answers the game's host calls without running any host code: a call is looked up in the table of
 * known methods, turned into one line of text, logged and kept.
 */
#include "desktop_host.h"

#include <string_view>

#include "engine/log.h"
#include "shell/host_methods.h"

namespace tinselfit {
namespace {

// All three texts must match the same entry, so a known method called with another signature
// counts as not found.
bool hostHas(std::string_view className, std::string_view method, std::string_view signature) {
    for (const HostMethod& known : kHostMethods) {
        if (className == known.className && method == known.name && signature == known.signature) {
            return true;
        }
    }
    return false;
}

// Joins the argument texts as they are: class A, method b with 1 and 2 gives "A.b(1,2)", and
// without arguments "A.b()".
std::string describeCall(const std::string& className, const std::string& method,
                         const std::vector<std::string>& arguments) {
    std::string call = className + "." + method + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) {
            call += ",";
        }
        call += arguments[i];
    }
    call += ")";
    return call;
}

}  // namespace

bool DesktopHost::callStatic(const std::string& className, const std::string& method,
                             const std::string& signature,
                             const std::vector<std::string>& arguments) {
    // Returns before anything is logged or kept, so a refused call leaves a trace in neither
    // place.
    if (!hostHas(className, method, signature)) {
        return false;
    }
    std::string call = describeCall(className, method, arguments);
    // Must come before the move below, after which the content of `call` can no longer be relied
    // on.
    engine::logf(engine::LogLevel::Info, "Host", "%s", call.c_str());
    calls_.push_back(std::move(call));
    return true;
}

void DesktopMessageBox::show(const std::string& title, const std::string& message) {
    engine::logf(engine::LogLevel::Info, "MessageBox", "%s | %s", title.c_str(), message.c_str());
}

}  // namespace tinselfit
