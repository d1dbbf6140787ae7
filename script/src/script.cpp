/*
 * Turns waits into frame counts and host methods into their script names.
 */
#include "script/script.h"

#include <cmath>

namespace script {

int command::Wait::frameCount() const {
    // Rounds to the nearest frame: 0.5 s gives 30, 0.01 s gives 1 and 0.008 s gives none.
    return static_cast<int>(std::llround(seconds * kFramesPerSecond));
}

const char* hostMethodName(HostMethod method) {
    switch (method) {
        case HostMethod::ScaleMyView:
            return "ScaleMyView";
        case HostMethod::saveShareCallback:
            return "saveShareCallback";
        case HostMethod::isAdColonyAdAvailable:
            return "isAdColonyAdAvailable";
        case HostMethod::AdColonyVideoShown:
            return "AdColonyVideoShown";
    }
    return "saveShareCallback";
}

}  // namespace script
