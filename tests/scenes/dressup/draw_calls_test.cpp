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

// Opened one after another, each category's strip paged on and back brings its pictures
// in batches a few tenths of a second apart, and an item put on brings a larger one: the frames
// stay within the same few calls, as the scene's pictures join one page.
TEST_F(DressUpOnGles2, EveryCategoryPagedThroughAndWornDrawsInAtMostEightCalls) {
    constexpr engine::Vec2 kStripForward{522.0f, 180.0f};
    constexpr engine::Vec2 kStripBack{144.0f, 180.0f};
    constexpr engine::Vec2 kStripClose{53.0f, 228.0f};
    struct Category {
        std::string name;
        engine::Vec2 button;
        engine::Vec2 item;
        /// It is on the panel's second page.
        bool secondPage;
    };
    const std::vector<Category> categories{
        {"suits", kSuitButtonPoint, {100, 80}, false}, {"pants", {690, 640}, {280, 80}, false},
        {"caps", {690, 475}, {465, 80}, false},        {"gifts", {690, 310}, {657, 80}, false},
        {"shoes", kSuitButtonPoint, {100, 80}, true},  {"mustaches", {690, 640}, {280, 80}, true},
        {"goggles", {690, 475}, {465, 80}, true}};
    std::vector<std::pair<std::string, std::size_t>> mostByCategory;
    bool onSecondPage = false;
    for (const Category& category : categories) {
        if (category.secondPage && !onSecondPage) {
            tapAt(kStripClose);
            mostDrawCallsOver(0.3f);
            tapAt(kDownArrowPoint);
            mostDrawCallsOver(0.3f);
            onSecondPage = true;
        }
        std::size_t most = 0;
        tapAt(category.button);
        for (const engine::Vec2 arrow : {kStripForward, kStripForward, kStripForward, kStripForward,
                                         kStripBack, kStripBack, kStripBack, kStripBack}) {
            most = std::max(most, mostDrawCallsOver(0.3f));
            tapAt(arrow);
        }
        most = std::max(most, mostDrawCallsOver(0.3f));
        tapAt(category.item);
        most = std::max(most, mostDrawCallsOver(0.8f));
        mostByCategory.emplace_back(category.name, most);
    }
    for (const auto& [category, most] : mostByCategory) {
        EXPECT_LE(most, kMostDrawCalls) << category;
    }
}

}  // namespace
}  // namespace tinselfit::testing
