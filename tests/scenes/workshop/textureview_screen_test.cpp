/*
 * Checks how the texture scene is layered and how its panel light cycles. The drawing order is
 * compared with a full expected list after a texture has been laid on the cloth, so that the
 * overlay takes part too. The light is sampled by a frame clock started right after opening.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "seen_support.h"

namespace tinselfit::testing {
namespace {

using ::testing::ElementsAre;

class TextureScreenTest : public WatchedScreenFixture {
  protected:
    // The scene shows a cloth chosen earlier, so a cloth tag, 26, is given on opening.
    void SetUp() override { open("textureview", 26); }
};

TEST_F(TextureScreenTest, TheClothHangsOverThePanelUnderThePegsAndTheButtonsOverAll) {
    // Texture 3, in slot 2.
    tapAt({645.0f, 112.0f});
    // All ten thumbnails are expected in the drawing order, although a page shows three: those of
    // other pages are drawn as well.
    std::vector<std::string> thumbnails;
    for (int k = 1; k <= 10; ++k) {
        thumbnails.push_back("panel_cloth_texture (" + std::to_string(k) + ").png");
    }
    // The names to look for, in an order of their own. Here the thumbnails come last while the
    // expected list has them in the middle, so a match must come from the real drawing order.
    std::vector<std::string> among{"tailorbackground.png",
                                   "clothrope.png",
                                   "tailorpanel.png",
                                   "decorationdori.png",
                                   "panellight1.png",
                                   "next-button.png",
                                   "grayscal texture.png",
                                   "santa cloth texture (3).png",
                                   "uper santa cloth texture (1).png",
                                   "newclip1.png",
                                   "clip2.png",
                                   "tailornext-button.png",
                                   "tailorprev-button.png",
                                   "setting_home.png"};
    among.insert(among.end(), thumbnails.begin(), thumbnails.end());
    std::vector<std::string> expected{"tailorbackground.png", "clothrope.png",   "tailorpanel.png",
                                      "decorationdori.png",   "panellight1.png", "next-button.png"};
    expected.insert(expected.end(), thumbnails.begin(), thumbnails.end());
    // From bottom to top: the grey base, the chosen texture, the cloth's upper layer, the two
    // pegs, then the buttons.
    for (const char* above :
         {"grayscal texture.png", "santa cloth texture (3).png", "uper santa cloth texture (1).png",
          "newclip1.png", "clip2.png", "tailornext-button.png", "tailorprev-button.png",
          "setting_home.png"}) {
        expected.push_back(above);
    }
    EXPECT_EQ(drawingOrder(renderer, among), expected);
    for (const ControlScale& control :
         std::vector<ControlScale>{{"next-button.png", {541.0f, 348.0f}, 1.0f, 0.8f},
                                   {"tailornext-button.png", {727.0f, 256.0f}, 1.0f, 0.8f}}) {
        const Seen seen = onlyOne(control.picture);
        EXPECT_TRUE(near(seen.centre, control.at)) << control.picture;
        EXPECT_NEAR(seen.scaleX, control.scaleX, 1e-3f) << control.picture;
        EXPECT_NEAR(seen.scaleY, control.scaleY, 1e-3f) << control.picture;
    }
}

// Looking up the expected picture by name is the check itself: a light showing another picture
// fails in onlyOne(). The samples lie mid-second, and 3.5 s is 0.5 s into the second three-second
// round.
TEST_F(TextureScreenTest, ThePanelLightShowsItsThreePicturesASecondEachForEver) {
    FrameClock clock;
    for (const auto& [seconds, picture] :
         std::vector<std::pair<float, const char*>>{{0.5f, "panellight1.png"},
                                                    {1.5f, "panellight2.png"},
                                                    {2.5f, "panellight3.png"},
                                                    {3.5f, "panellight1.png"}}) {
        frames(clock.framesUntil(seconds));
        EXPECT_TRUE(near(onlyOne(picture).centre, {366.0f, 199.0f})) << seconds << " s";
    }
}

}  // namespace
}  // namespace tinselfit::testing
