#pragma once

namespace web {

/// The player's game in real time: how many fixed 1/60 s frames are due at each animation
/// frame, at most a few, so that a slow device or a stalled tab slows the game down rather
/// than making it jump.
class FrameClock {
  public:
    static constexpr int kMaxFramesDue = 4;

    int framesDue(double nowMilliseconds);
    /// Forgets the time of the last frame, after a pause.
    void reset() { started_ = false; }

  private:
    bool started_ = false;
    double last_ = 0.0;
    double owed_ = 0.0;
};

}  // namespace web
