#pragma once

#include <array>
#include <vector>

#include "dressup/dressup_categories.h"
#include "engine/menu.h"
#include "engine/sprite.h"

namespace tinselfit {

/// The panel along the bottom of the dress-up scene that shows one category's thumbnails four
/// at a time, with a forward and a back arrow and a close control. The scene builds the pieces
/// (they sit among its other sprites in drawing order) and hands them over; the strip only
/// places them.
class ItemStrip {
  public:
    /// The pieces, all children of the scene's layer.
    struct Pieces {
        engine::Sprite* panel = nullptr;
        /// A plain sprite that the scene hit-tests.
        engine::Sprite* closeControl = nullptr;
        engine::MenuItemImage* forwardArrow = nullptr;
        engine::MenuItemImage* backArrow = nullptr;
        /// Per category (code - 1), item k at k - 1.
        std::array<std::vector<engine::Sprite*>, kCategoryCount> thumbnails;
    };

    static constexpr int kSlotCount = 4;
    /// The design point of the slot that item `item` of any category shows in.
    static engine::Vec2 slotPoint(int item);

    ItemStrip() = default;
    ItemStrip(Pieces pieces, float xScale, float yScale);

    const Pieces& pieces() const { return pieces_; }
    const std::vector<engine::Sprite*>& thumbnailsOf(const DressUpCategory& category) const;

    /// Shows the strip on the category's page 0 and parks every other category's thumbnails.
    void open(const DressUpCategory& category);
    /// Puts the page's four thumbnails in the slots and parks the category's others.
    void showPage(const DressUpCategory& category, int page);
    /// Parks every piece and every thumbnail.
    void close();

    void showBackArrow();
    /// Where the back arrow goes when paging back reaches page 0.
    void parkBackArrowOnFirstPage();
    void showForwardArrow();
    void parkForwardArrowOnLastPage(const DressUpCategory& category);

  private:
    engine::Vec2 designPoint(engine::Vec2 point) const {
        return {point.x * xScale_, point.y * yScale_};
    }
    void parkThumbnailsOfOtherCategories(const DressUpCategory& open);

    Pieces pieces_;
    float xScale_ = 1.0f;
    float yScale_ = 1.0f;
};

}  // namespace tinselfit
