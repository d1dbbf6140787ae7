/*
 * Scans the process status word by word for its resident figure, given in kB, and asks glibc for
 * the heap's.
 */
#include "resident_memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace monkey {

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmRSS:") {
            double kilobytes = 0.0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
    }
    return 0.0;
}

double heapInUseMegabytes() {
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    // `uordblks` leaves out blocks obtained by mmap, so `hblkhd` adds them.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
#else
    return 0.0;
#endif
}

}  // namespace monkey
