#pragma once

#include <array>
#include <memory>

#include "common/scene_frame.h"
#include "dressup/backdrop.h"
#include "dressup/dressup_categories.h"
#include "dressup/item_strip.h"

namespace tinselfit {

/// The last scene: the character stands in front of a backdrop wearing the suit made in the
/// workshop and one item of each accessory. A category button opens the item strip; a tapped
/// thumbnail flies onto the character and, when it lands, the character wears it. The background
/// button steps through the backdrops.
class Dreesupview final : public SceneFrame<Dreesupview> {
  public:
    // The category buttons: each opens the strip on its category's first page.
    void clothbtn_action();
    void pentbtn_action();
    void capbtn_action();
    void giftbtn_action();
    void shosebtn_action();
    void mustachebtn_action();
    void gogalsbtn_action();

    // A category's flying item has reached its flight target: the character wears the item
    // chosen last in that category.
    void change_tshirt();
    void change_pent();
    void change_cap();
    void change_gift();
    void change_shose();
    void change_mustach();
    void change_gogals();

    /// The category panel's down and up arrows: its pages 0 and 1.
    void nextbutton_action();
    void previousbutton_action();
    /// The item strip's forward and back arrows.
    void itemnextbutton_action();
    void itempreviousbutton_action();

    /// The background button: shows the background `nextbg` names and closes the strip.
    void bgbtn_action();
    void first_bganimation();
    void second_bganimation();
    void forth_bganimation();
    void fifth_bganimation();
    void six_bganimation();
    void seven_bganimation();
    void eight_bganimation();
    /// End of a crossing of the crossing sprite: back to its start.
    void bg7_animationrepeate();

  private:
    /// A button of the category panel and where it sits when its page shows.
    struct PanelButton {
        engine::MenuItemImage* button = nullptr;
        int page = 0;
        float y = 0.0f;
    };

    void resetState() override;
    void build() override;
    void touchBegan() override;

    void onEnter() override;
    void onExit() override;

    /// The finished cloth where cloth_pass says there is one, else the default suit.
    std::unique_ptr<engine::Sprite> makeWorkshopSuit();
    /// The finished cloth's picture; nullptr (logged) when its file cannot be read.
    static engine::HeldPicture readFinishedCloth();
    /// After the graphics device was rebuilt: the finished cloth read again from its file, or the
    /// default suit in its place when it can no longer be read.
    void wearFinishedClothAgain();
    void buildWornSprites();
    void buildCategoryPanel();
    void buildItemStrip(engine::Sprite* panel, engine::Sprite* closeControl);
    void layOutCategoryPanel();
    void openCategory(int code);
    void flyItem(const DressUpCategory& flown, int item);
    void land(int code);
    void closeStrip();
    void showBackground(int background);

    int& itempageOf(const DressUpCategory& of) {
        return itempage[static_cast<std::size_t>(of.code - 1)];
    }
    int& chosenitemOf(const DressUpCategory& of) {
        return chosenitem[static_cast<std::size_t>(of.code - 1)];
    }
    engine::Sprite& wornSprite(const DressUpCategory& of) const {
        return *wornSprites_[static_cast<std::size_t>(of.code - 1)];
    }
    engine::Sprite& flyingItem(const DressUpCategory& of) const {
        return *flyingItems_[static_cast<std::size_t>(of.code - 1)];
    }

    /// Code of the category whose strip was opened last; 0: none yet.
    int category = 0;
    /// Page of the category panel shown, 0 or 1.
    int categorypage = 0;
    /// Which row of the background cycle the background button shows next.
    int nextbg = 0;
    /// Per category (code - 1): the strip's page shown last, and the item tapped last (0: none).
    std::array<int, kCategoryCount> itempage{};
    std::array<int, kCategoryCount> chosenitem{};

    Backdrop backdrop_;
    ItemStrip strip_;
    /// Shows the finished cloth (or the default suit) until the first suit landing.
    engine::Sprite* workshopSuit_ = nullptr;
    bool wearsFinishedCloth_ = false;
    /// Per category (code - 1); the suit's is the catalogue suit.
    std::array<engine::Sprite*, kCategoryCount> wornSprites_{};
    std::array<engine::Sprite*, kCategoryCount> flyingItems_{};
    engine::MenuItemImage* downArrow_ = nullptr;
    engine::MenuItemImage* upArrow_ = nullptr;
    engine::MenuItemImage* backgroundButton_ = nullptr;
    /// The seven category buttons in code order, then the background button.
    std::array<PanelButton, kCategoryCount + 1> panelButtons_{};
};

}  // namespace tinselfit
