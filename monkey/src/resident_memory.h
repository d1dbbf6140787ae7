#pragma once

namespace monkey {

/// The process's resident memory in MiB, from /proc/self/status; 0 where that cannot be read.
double residentMegabytes();

/// The C library's heap blocks in use in MiB, mapped ones included; 0 where it cannot say.
double heapInUseMegabytes();

}  // namespace monkey
