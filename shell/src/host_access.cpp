/*
 * Keeps one process-wide bridge pointer and forwards the game's host calls through it, answering
 * false while none is installed.
 */
#include "shell/host_access.h"

namespace tinselfit {
namespace {

HostBridge* activeBridge = nullptr;

}  // namespace

void installHostBridge(HostBridge* bridge) {
    activeBridge = bridge;
}

bool callHost(const HostMethod& method, const std::vector<std::string>& arguments) {
    if (activeBridge == nullptr) {
        return false;
    }
    return activeBridge->callStatic(method.className, method.name, method.signature, arguments);
}

}  // namespace tinselfit
