#include "shell/demo_class.h"

#include "shell/game_log.h"
#include "shell/globals.h"
#include "shell/host_access.h"

namespace tinselfit {

void demoClass::getInstance() {
    gameLog("Open Web View......");
    callHost(kGetInstance);
    gameLog("Back Key Click");
}

void demoClass::AISPromotion_ShowMoreButton() {
    callHost(kShowMore);
}

void demoClass::AISPromotion_HideMoreButton() {
    callHost(kHideMore);
}

void demoClass::AISPromotion_ShowHomeScreenPopup(bool mainScreen) {
    callHost(mainScreen ? kMainScreenTrue : kMainScreenFalse);
}

void demoClass::ShowFullScreenAd() {
    callHost(kShowInterstitialAd);
}

void demoClass::Open_Share_Sheet() {
    callHost(kSaveImage, {kSharePictureFile});
}

}  // namespace tinselfit
