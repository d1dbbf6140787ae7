#pragma once

namespace monkey {

/// The process's resident memory in MiB, from /proc/self/status; 0 where that cannot be read.
double residentMegabytes();

}  // namespace monkey
