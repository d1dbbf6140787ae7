#include "resident_memory.h"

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

}  // namespace monkey
