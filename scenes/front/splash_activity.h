#pragma once

#include <string_view>

#include "common/scene_frame.h"

namespace tinselfit {

/// The first scene of every run: the maker's splash picture with a play button on it.
class SplashActivity final : public SceneFrame<SplashActivity> {
public:
    static constexpr std::string_view kClassName = "SplashActivity";

private:
    void build() override;
    void touchEnded() override;

    engine::Sprite* playButton_ = nullptr;
};

}  // namespace tinselfit
