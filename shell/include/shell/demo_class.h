#pragma once

namespace tinselfit {

/// The scenes' calls into the host. A host class or method that cannot be found is skipped:
/// no call waits for the host and no result is used.
class demoClass {
  public:
    demoClass() = delete;

    /// The back key on the splash screen and the main menu: the host decides what happens.
    static void getInstance();
    /// The host's more-games button.
    static void AISPromotion_ShowMoreButton();
    static void AISPromotion_HideMoreButton();
    /// Tells the host whether the main screen is showing.
    static void AISPromotion_ShowHomeScreenPopup(bool mainScreen);
    static void ShowFullScreenAd();
    /// Hands "Image_Save.png", in the writable folder, to the host's share sheet.
    static void Open_Share_Sheet();
    /// Shrinks the running scene vertically for the advertising bar, from `ScalePixels` and the
    /// store's "Ad_Gravity_Bottom"; records the scale as "Scale_Ratio".
    static void ScaleMyView_Global();
};

}  // namespace tinselfit
