/*
 * Drives the paging functions directly on five plain sprites and two buttons, without a real
 * screen around them. The fixture places the first page, then each turn gets a freshly built panel
 * and the fixture's page number, which the turn updates. The tests read the result from positions:
 * a thumbnail or button that is not in use is parked at kOffscreen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "common/design_space.h"
#include "common/scene_double.h"
#include "common/thumbnail_pages.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "game_fixture.h"

namespace tinselfit {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using HostScene = testing::SceneDouble<"Tailorview">;

constexpr std::array<float, 2> kSlotX{100.0f, 300.0f};
constexpr ThumbnailPlaces kPlaces{.slotX = kSlotX,
                                  .slotY = 50.0f,
                                  .forwardPoint = {700.0f, 250.0f},
                                  .backPoint = {40.0f, 250.0f},
                                  .turnSound = "button.mp3"};
// Unequal scales, so that every design point has to be converted on its own axis.
constexpr float kXScale = 0.5f;
// Slot two at design (300, 50) therefore stands at (150, 100), and the forward button at (700,
// 250) stands at (350, 500).
constexpr float kYScale = 2.0f;
// The scale a button rests at, and from which its pulse dips.
constexpr float kUiScale = 1.25f;

/// Five thumbnails in two slots: pages 0, 1 and 2, the last holding thumbnail 5 alone.
class ThumbnailPagesTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        launch();
        show(HostScene::scene());
        engine::Node& layer = *runningScene().children().front();
        for (engine::Sprite*& thumbnail : thumbnails) {
            thumbnail = layer.addChild(engine::Sprite::create("thumbnail.png"), 0);
        }
        forward = addButton(layer);
        back = addButton(layer);
        showFirstPage(panel());
    }

    // Each button gets a menu of its own, because paging moves the menu and not the item. The
    // callback is null since the tests call the turn functions themselves.
    static engine::MenuItemImage* addButton(engine::Node& layer) {
        auto* menu = layer.addChild(std::make_unique<engine::Menu>(), 25);
        return menu->addItem(engine::MenuItemImage::create("page.png", "page.png", nullptr));
    }

    ThumbnailPanel panel() const {
        return {.places = kPlaces,
                .thumbnails = thumbnails,
                .forwardButton = forward,
                .backButton = back,
                .xScale = kXScale,
                .yScale = kYScale,
                .uiScale = kUiScale};
    }

    /// The numbers of the thumbnails not parked, left to right.
    std::vector<int> shown() const {
        std::vector<int> numbers;
        for (std::size_t i = 0; i < thumbnails.size(); ++i) {
            if (thumbnails[i]->position() != kOffscreen) {
                numbers.push_back(static_cast<int>(i) + 1);
            }
        }
        // Sorting by x makes the order come from the slots; in array order, two thumbnails in
        // swapped slots would go unnoticed.
        std::sort(numbers.begin(), numbers.end(), [this](int a, int b) {
            return thumbnailAt(a).position().x < thumbnailAt(b).position().x;
        });
        return numbers;
    }
    const engine::Sprite& thumbnailAt(int number) const {
        return *thumbnails[static_cast<std::size_t>(number - 1)];
    }
    static engine::Vec2 standsAt(const engine::MenuItemImage& button) {
        return button.parent()->position();
    }

    std::array<engine::Sprite*, 5> thumbnails{};
    engine::MenuItemImage* forward = nullptr;
    engine::MenuItemImage* back = nullptr;
    int page = 0;
};

TEST_F(ThumbnailPagesTest, PagesConvertEveryDesignPointOnItsOwnAxis) {
    EXPECT_THAT(shown(), ElementsAre(1, 2));
    EXPECT_EQ(thumbnailAt(2).position(), engine::Vec2(150.0f, 100.0f));
    EXPECT_EQ(standsAt(*back), kOffscreen);

    turnPageForward(panel(), page);
    EXPECT_EQ(standsAt(*back), engine::Vec2(20.0f, 500.0f));
    turnPageForward(panel(), page);
    EXPECT_EQ(page, 2);
    // Page 2 begins at thumbnail 2 * 2 + 1 = 5, and no sixth exists, so the second slot stays
    // empty.
    EXPECT_THAT(shown(), ElementsAre(5));
    // The lone thumbnail takes the first slot: 100 * 0.5 = 50 and 50 * 2 = 100.
    EXPECT_EQ(thumbnailAt(5).position(), engine::Vec2(50.0f, 100.0f));
    EXPECT_EQ(standsAt(*forward), kOffscreen);

    turnPageBack(panel(), page);
    EXPECT_EQ(standsAt(*forward), engine::Vec2(350.0f, 500.0f));
    EXPECT_THAT(shown(), ElementsAre(3, 4));
}

// The parked buttons keep a player from these turns; a handler called anyway must not move the
// page past its ends nor make a sound.
TEST_F(ThumbnailPagesTest, ATurnPastEitherEndOnlyPulsesTheButtonAndKeepsThePage) {
    takeAudioCommands();
    turnPageBack(panel(), page);
    EXPECT_EQ(page, 0);
    EXPECT_THAT(shown(), ElementsAre(1, 2));
    EXPECT_EQ(standsAt(*back), kOffscreen);
    EXPECT_THAT(takeAudioCommands(), IsEmpty());
    frames(6);
    // Six frames bring the pulse to its lowest point, 1.25 * 0.9 = 1.125, so the refused turn
    // still animated the button.
    EXPECT_NEAR(back->scale(), kUiScale * 0.9f, 1e-4f);

    turnPageForward(panel(), page);
    turnPageForward(panel(), page);
    // Two turns that succeed make one sound each. Reading them empties the list, so the last check
    // sees only the refused third turn.
    EXPECT_THAT(takeAudioCommands(),
                ElementsAre("playEffect(button.mp3)", "playEffect(button.mp3)"));
    turnPageForward(panel(), page);
    EXPECT_EQ(page, 2);
    EXPECT_THAT(shown(), ElementsAre(5));
    EXPECT_EQ(standsAt(*forward), kOffscreen);
    EXPECT_THAT(takeAudioCommands(), IsEmpty());
}

}  // namespace
}  // namespace tinselfit
