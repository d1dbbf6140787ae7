#pragma once

#include <string>
#include <vector>

#include "shell/host_bridge.h"
#include "shell/host_methods.h"

namespace tinselfit {

/// The bridge through which the game calls the host; not owned. nullptr: every call is skipped.
void installHostBridge(HostBridge* bridge);

/// Calls `method` with string arguments. False when there is no host or the lookup failed.
bool callHost(const HostMethod& method, const std::vector<std::string>& arguments = {});

}  // namespace tinselfit
