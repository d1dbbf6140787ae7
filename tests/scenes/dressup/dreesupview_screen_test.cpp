#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dressup/dressup_support.h"
#include "engine/engine.h"
#include "seen_support.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr const char* kParticles = "particles";

/// The dress-up screen as the renderer draws it.
class DressUpScreenTest : public DressUpFixture {
  protected:
    void SetUp() override { openDressUp(); }

    /// The last frame's pictures in drawing order as drawingOrder gives them, every effect's
    /// particles (they all draw a "dot.png") counted as one picture named "particles".
    std::vector<std::string> orderOf(const std::vector<std::string>& among) const {
        std::vector<std::string> order;
        for (const engine::Quad& quad : renderer.lastQuads()) {
            std::string name = engine::Engine::current().pictures().name(quad.picture);
            if (name.ends_with("dot.png")) {
                name = kParticles;
            }
            bool listed = name == kParticles;
            for (const std::string& wanted : among) {
                listed = listed || wanted == name;
            }
            if (listed && (order.empty() || order.back() != name)) {
                order.push_back(name);
            }
        }
        return order;
    }
    std::size_t particleQuads() const {
        std::size_t count = 0;
        for (const engine::Quad& quad : renderer.lastQuads()) {
            count += engine::Engine::current().pictures().name(quad.picture).ends_with("dot.png")
                         ? 1
                         : 0;
        }
        return count;
    }
};

TEST_F(DressUpScreenTest, TheSnowFallsOverTheBackdropAndItsDecorationsAndUnderTheCharacter) {
    tapBackgroundButton();
    tapBackgroundButton();
    seconds(2.0f);
    EXPECT_THAT(
        orderOf({"background2.png", "clouds.png", "new_shadow_character.png"}),
        ElementsAre("background2.png", "clouds.png", kParticles, "new_shadow_character.png"));
}

TEST_F(DressUpScreenTest, AFlyingItemPassesOverEverythingButTheLevelHomeButton) {
    openCategory(3);
    tapItem(3);
    seconds(0.55f);
    // The cap's landing sparkle still glitters while item 2 flies.
    tapItem(2);
    seconds(0.1f);
    std::vector<std::string> expected{
        "background1.png",
        "new_shadow_character.png",
        "newpanal.png",
        "button-panel.png",
        "panel-cancle-button.png",
        // The worn items, in the order set-up builds them.
        "tinselfit_shoes_ipad (1).png",
        "tinselfit_pant_ipad (1).png",
        "tinselfit_cloth_ipad (1).png",
        "tinselfit_gift_ipad (1).png",
        "tinselfit_mustache_ipad (1).png",
        "tinselfit_cap_ipad (3).png",
        "tinselfit_goggles_ipad (1).png",
        // The strip's thumbnails, over the strip panel.
        "tinselfit_panel_cap_ipad (1).png",
        "tinselfit_panel_cap_ipad (2).png",
        "tinselfit_panel_cap_ipad (3).png",
        "tinselfit_panel_cap_ipad (4).png",
        kParticles,
        "down-button.png",
        "up-button.png",
        "cloth-button.png",
        "pant-button.png",
        "cap-button.png",
        "gift-button.png",
        "shoes-button.png",
        "mustache-button.png",
        "goggles-button.png",
        "background-button.png",
        "panel_next_button.png",
        "panel_prev_button.png",
        // The flying cap.
        "tinselfit_cap_ipad (2).png",
        "setting_home.png",
    };
    std::vector<std::string> among = expected;
    EXPECT_THAT(orderOf(among), ElementsAreArray(expected));
}

TEST_F(DressUpScreenTest, ALandingsSparkleEmitsForHalfASecondAtItsPointAndEnds) {
    openCategory(7);
    // The tap's frame is the flight's first of 30.
    tapItem(2);
    seconds(0.5f - 2.0f / 60.0f);
    ASSERT_EQ(particleQuads(), 0u);
    // The landing frame.
    frames(1);
    ASSERT_EQ(particleSystemsAt(15).size(), 1u);
    EXPECT_TRUE(near(particleSystemsAt(15).front()->position(), {311.0f, 682.0f}));
    FrameClock clock;
    frames(clock.framesUntil(0.1f));
    EXPECT_GT(particleQuads(), 0u);
    // No sparkle is born after half a second; the last ones live 0.95 s at most.
    frames(clock.framesUntil(0.52f));
    std::size_t alive = particleQuads();
    for (float at = 0.55f; at <= 1.0f; at += 0.05f) {
        frames(clock.framesUntil(at));
        EXPECT_LE(particleQuads(), alive) << at << " s";
        alive = particleQuads();
    }
    frames(clock.framesUntil(1.5f));
    EXPECT_EQ(particleQuads(), 0u);
}

/// A button of the dress-up screen, where it is tapped and what is tapped first to show it.
struct PulsingButton {
    const char* picture;
    engine::Vec2 point;
    /// The category opened first (0: none), and the category panel's page.
    int openCategory;
    int panelPage;

    friend void PrintTo(const PulsingButton& button, std::ostream* out) { *out << button.picture; }
};

class DressUpPulseTest : public DressUpScreenTest,
                         public ::testing::WithParamInterface<PulsingButton> {};

TEST_P(DressUpPulseTest, ATapDipsTheButtonToNineTenthsInATenthOfASecondAndBack) {
    const PulsingButton& button = GetParam();
    if (button.openCategory != 0) {
        openCategory(button.openCategory);
    }
    turnPanelTo(button.panelPage);
    seconds(0.5f);
    tapAt(button.point);
    FrameClock clock;
    for (const auto& [seconds, scale] : std::vector<std::pair<float, float>>{
             {0.05f, 0.95f}, {0.1f, 0.9f}, {0.15f, 0.95f}, {0.2f, 1.0f}, {0.5f, 1.0f}}) {
        frames(clock.framesUntil(seconds));
        // The button may have moved off (an arrow on its last page): it is found by picture.
        const std::vector<Seen> seen = seenOf(renderer, {button.picture});
        ASSERT_EQ(seen.size(), 1u) << button.picture;
        EXPECT_NEAR(seen.front().scaleX, scale, 1e-3f) << seconds << " s";
        EXPECT_NEAR(seen.front().scaleY, scale, 1e-3f) << seconds << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, DressUpPulseTest,
    ::testing::Values(PulsingButton{"cap-button.png", {690.0f, 475.0f}, 0, 0},
                      PulsingButton{"down-button.png", {595.0f, 398.0f}, 0, 0},
                      PulsingButton{"up-button.png", {595.0f, 727.0f}, 0, 1},
                      PulsingButton{"background-button.png", {690.0f, 310.0f}, 0, 1},
                      PulsingButton{"panel_next_button.png", {522.0f, 180.0f}, 2, 0}),
    [](const auto& button) {
        std::string name = button.param.picture;
        std::erase_if(name, [](char c) { return c == '-' || c == '_' || c == '.'; });
        return name;
    });

/// A decoration's frame animation as its background shows it: the background button's taps that
/// bring it in, its pictures, where it stands, and the picture it shows some times after set-up.
struct DecorationFrames {
    const char* name;
    int taps;
    const char* pattern;
    engine::Vec2 point;
    std::vector<std::pair<float, int>> framesAt;

    friend void PrintTo(const DecorationFrames& row, std::ostream* out) { *out << row.name; }
};

class DecorationFramesTest : public DressUpScreenTest,
                             public ::testing::WithParamInterface<DecorationFrames> {};

TEST_P(DecorationFramesTest, ShowsItsPicturesInTurnForTheirTimeFromSetUp) {
    const DecorationFrames& row = GetParam();
    for (int tap = 0; tap < row.taps; ++tap) {
        tapBackgroundButton();
    }
    // The set-up's frame, the turn of the category panel and the taps.
    FrameClock clock(2 + row.taps);
    for (const auto& [seconds, frame] : row.framesAt) {
        frames(clock.framesUntil(seconds));
        const std::string picture = numbered(row.pattern, frame);
        const std::vector<Seen> seen = seenOf(renderer, {picture});
        ASSERT_EQ(seen.size(), 1u) << picture << " at " << seconds << " s";
        EXPECT_TRUE(near(seen.front().centre, row.point)) << picture << " at " << seconds << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, DecorationFramesTest,
    ::testing::Values(DecorationFrames{"Light",
                                       1,
                                       "light%d.png",
                                       {387.0f, 930.0f},
                                       {{0.5f, 1}, {1.5f, 2}, {2.5f, 3}, {3.5f, 1}}},
                      DecorationFrames{"Fok",
                                       3,
                                       "fok%d.png",
                                       {613.0f, 698.0f},
                                       {{0.45f, 2}, {0.75f, 3}, {1.05f, 1}, {1.35f, 2}}},
                      DecorationFrames{
                          "Snowman",
                          4,
                          "tinselfit_background 5_snow_man_animation (%d).png",
                          {554.0f, 722.0f},
                          {{0.25f, 3}, {2.05f, 21}, {3.85f, 39}, {3.95f, 1}, {4.25f, 4}}},
                      DecorationFrames{"Bg6Light",
                                       5,
                                       "bg6light%d.png",
                                       {613.0f, 859.0f},
                                       {{0.45f, 2}, {0.75f, 3}, {1.05f, 1}}},
                      // Its 33 frames, then it rises showing the last of them.
                      DecorationFrames{"Balloon",
                                       7,
                                       "tinselfit_background 8_balloon_animation (%d).png",
                                       {618.0f, 473.0f},
                                       {{0.25f, 3}, {1.65f, 17}, {3.25f, 33}}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tinselfit::testing
