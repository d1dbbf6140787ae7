#pragma once

namespace engine {

/// Marks a stepping pass as running from its start to its end, or to an exception that leaves
/// it, so that a call-back's failure does not stop every later frame's pass.
class UpdatingPass {
  public:
    explicit UpdatingPass(bool& updating) : updating_(updating) { updating_ = true; }
    ~UpdatingPass() { updating_ = false; }
    UpdatingPass(const UpdatingPass&) = delete;
    UpdatingPass& operator=(const UpdatingPass&) = delete;
    /// The pass has ended normally.
    void end() const { updating_ = false; }

  private:
    bool& updating_;
};

}  // namespace engine
