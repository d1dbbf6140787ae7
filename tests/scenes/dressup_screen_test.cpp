#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dressup_support.h"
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
            std::string name = quad.texture->name();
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
            count += quad.texture->name().ends_with("dot.png") ? 1 : 0;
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

}  // namespace
}  // namespace tinselfit::testing
