#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dressup/dressup_support.h"
#include "scenes/scene_table.h"
#include "shell/globals.h"

namespace tinselfit::testing {
namespace {

constexpr engine::Vec2 kSuitButtonPoint{690.0f, 807.0f};
constexpr std::size_t kMostDrawCalls = 8;

/// The dress-up scene drawn by the GLES 2.0 renderer on a headless EGL context, with the real
/// resource pack.
class DressUpOnGles2 : public DressUpOnGles2Fixture {
  protected:
    void SetUp() override {
        DressUpOnGles2Fixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        cloth_pass = 0;
        show(makeScene("Dreesupview"));
    }

    /// The most draw calls of any frame over `duration`.
    std::size_t mostDrawCallsOver(float duration) {
        std::size_t most = 0;
        for (int frame = 0; frame < static_cast<int>(duration * 60.0f); ++frame) {
            frames(1);
            most = std::max(most, gles2->lastDrawCalls().size());
        }
        return most;
    }
};

// The scene's many pictures (an animated backdrop, the character and what it wears, the panels
// and their buttons) draw in a few calls a frame in every state a player can bring it to.
TEST_F(DressUpOnGles2, EveryFrameDrawsInAtMostEightCalls) {
    std::vector<std::pair<std::string, std::size_t>> mostByState;
    mostByState.emplace_back("just built", mostDrawCallsOver(1.0f));
    tapAt(kSuitButtonPoint);
    mostByState.emplace_back("strip open", mostDrawCallsOver(1.0f));
    tapAt(kDownArrowPoint);
    for (int background = 1; background <= 8; ++background) {
        tapAt(kBackgroundButtonPoint);
        mostByState.emplace_back("background button tapped " + std::to_string(background) + "x",
                                 mostDrawCallsOver(1.0f));
    }
    for (const auto& [state, most] : mostByState) {
        EXPECT_LE(most, kMostDrawCalls) << state;
    }
}

}  // namespace
}  // namespace tinselfit::testing
