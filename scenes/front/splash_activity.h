#pragma once

#include "common/scene_frame.h"

namespace tinselfit {

/// The first scene of every run: the maker's splash picture with a play button on it. Lifting a
/// finger on the play button opens the main menu; there is no timer.
class SplashActivity final : public SceneFrame<SplashActivity> {
  public:
  private:
    void build() override;
    /// Only where a touch ends counts.
    void touchEnded() override;

    engine::Sprite* playButton = nullptr;
};

}  // namespace tinselfit
