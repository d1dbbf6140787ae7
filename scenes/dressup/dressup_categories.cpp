/*
 * Describes the seven kinds of wearable item as one constant table, with a lookup by code. Each
 * row carries an item's whole path through the scene: the button that opens its strip, the
 * thumbnail, the picture that flies, the handler run on landing, and the worn sprite. Rows are
 * filled by position, so values must keep the struct's field order; swapping two neighbouring
 * strings would still compile. Codes must stay 1 to 7 without gaps, because the scene indexes its
 * per-category arrays with code - 1.
 */
#include "dressup/dressup_categories.h"

#include "dressup/dreesupview.h"

namespace tinselfit {
namespace {

// Far outside the design area, so the forward arrow is out of reach once no page follows. With 20
// items the last page is 20 / 4 - 1 = 4.
constexpr engine::Vec2 kForwardArrowLastPage{2000000.0f, 200000.0f};
// Used by the gift row, whose 16 items end at page 16 / 4 - 1 = 3.
constexpr engine::Vec2 kGiftForwardArrowLastPage{20000000.0f, 20000000.0f};

}  // namespace

// clang-format off
constexpr std::array<DressUpCategory, kCategoryCount> kDressUpCategories{{
    {1, 20, "cloth-button.png", &Dreesupview::clothbtn_action,
     "tinselfit_cloth_ipad (%d).png", "tinselfit_cloth_ipad (%d).png",
     "tinselfit_panel_cloth_ipad (%d).png", &Dreesupview::change_tshirt,
     {368.0f, 479.0f}, 5, 10, {368.0f, 479.0f}, {368.0f, 500.0f},
     nullptr, "tshirt=%d", 0, 807.0f, kForwardArrowLastPage},
    {2, 20, "pant-button.png", &Dreesupview::pentbtn_action,
     "tinselfit_pant_ipad (%d).png", "tinselfit_pant_ipad (%d).png",
     "tinselfit_panel_pant_ipad (%d).png", &Dreesupview::change_pent,
     {379.0f, 362.0f}, 5, 1, {378.0f, 362.0f}, {378.0f, 362.0f},
     "pent=%d", "pent=%d", 0, 640.0f, kForwardArrowLastPage},
    {3, 20, "cap-button.png", &Dreesupview::capbtn_action,
     "tinselfit_cap_ipad (%d).png", "tinselfit_cap_ipad (%d).png",
     "tinselfit_panel_cap_ipad (%d).png", &Dreesupview::change_cap,
     {354.0f, 696.0f}, 6, 1, {354.0f, 696.0f}, {354.0f, 800.0f},
     "cap=%d", "cap=%d", 0, 475.0f, kForwardArrowLastPage},
    {4, 16, "gift-button.png", &Dreesupview::giftbtn_action,
     "tinselfit_gift_ipad (%d).png", "tinselfit_gift_ipad (%d).png",
     "tinselfit_panel_gift_ipad (%d).png", &Dreesupview::change_gift,
     {145.0f, 526.0f}, 6, 1, {145.0f, 526.0f}, {145.0f, 526.0f},
     "gifttag=%d", "gift=%d", 0, 310.0f, kGiftForwardArrowLastPage},
    {5, 20, "shoes-button.png", &Dreesupview::shosebtn_action,
     "tinselfit_shoes_ipad (%d).png", "move_tinselfit_shoes_ipad (%d).png",
     "tinselfit_panel_shoes_ipad (%d).png", &Dreesupview::change_shose,
     {398.0f, 246.0f}, 5, 1, {396.0f, 257.0f}, {400.0f, 290.0f},
     "shose=%d", "shose=%d", 1, 807.0f, kForwardArrowLastPage},
    {6, 20, "mustache-button.png", &Dreesupview::mustachebtn_action,
     "tinselfit_mustache_ipad (%d).png", "tinselfit_mustache_ipad (%d).png",
     "tinselfit_panel_mustache_ipad (%d).png", &Dreesupview::change_mustach,
     {343.0f, 541.0f}, 6, 1, {343.0f, 541.0f}, {343.0f, 541.0f},
     "mustachetag=%d", "mustach=%d", 1, 640.0f, kForwardArrowLastPage},
    {7, 20, "goggles-button.png", &Dreesupview::gogalsbtn_action,
     "tinselfit_goggles_ipad (%d).png", "tinselfit_goggles_ipad (%d).png",
     "tinselfit_panel_goggles_ipad (%d).png", &Dreesupview::change_gogals,
     {311.0f, 682.0f}, 6, 1, {311.0f, 682.0f}, {311.0f, 682.0f},
     "gogalstag=%d", "gogals=%d", 1, 475.0f, kForwardArrowLastPage},
}};
// clang-format on

const DressUpCategory* findCategory(int code) {
    // Matches on the stored code rather than the position, so the caller passes 5 for shoes, not
    // index 4.
    for (const DressUpCategory& category : kDressUpCategories) {
        if (category.code == code) {
            return &category;
        }
    }
    // Code 0, the scene's value for no category opened yet, ends here too.
    return nullptr;
}

}  // namespace tinselfit
