/*
 * Answers true and counts the call only when class, method and signature all match one entry of
 * `kHostMethods`; any other call gets false and is not counted.
 */
#include "quiet_host.h"

#include <string_view>

#include "shell/host_methods.h"

namespace monkey {

bool QuietHost::callStatic(const std::string& className, const std::string& method,
                           const std::string& signature, const std::vector<std::string>&) {
    for (const tinselfit::HostMethod& known : tinselfit::kHostMethods) {
        if (className == known.className && method == known.name && signature == known.signature) {
            ++calls_;
            return true;
        }
    }
    return false;
}

}  // namespace monkey
