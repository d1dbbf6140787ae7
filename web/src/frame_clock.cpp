#include "frame_clock.h"

#include <algorithm>

#include "script/script.h"

namespace web {

int FrameClock::framesDue(double nowMilliseconds) {
    constexpr double kFrameMilliseconds = 1000.0 / script::kFramesPerSecond;
    if (!started_) {
        // The first animation frame draws one game frame at once.
        started_ = true;
        last_ = nowMilliseconds;
        owed_ = kFrameMilliseconds;
    }
    owed_ += std::max(0.0, nowMilliseconds - last_);
    last_ = nowMilliseconds;
    // A frame owed all but a millisecond is due: animation frames jitter around 1/60 s.
    constexpr double kSlackMilliseconds = 1.0;
    const int due = std::min(static_cast<int>((owed_ + kSlackMilliseconds) / kFrameMilliseconds),
                             kMaxFramesDue);
    // What is left over carries into the next animation frame, but never more than a frame.
    owed_ = std::min(owed_ - due * kFrameMilliseconds, kFrameMilliseconds);
    return due;
}

}  // namespace web
