/*
 * Lays a button over a window-filling picture, keeps a pointer to it, and tests that button
 * whenever a touch ends to open the next screen.
 */
#include "front/splash_activity.h"

#include "engine/director.h"
#include "shell/game_log.h"

namespace tinselfit {

void SplashActivity::build() {
    // The splash picture covers the whole window.
    auto splash = engine::Sprite::create("splash_pomvale_portarit.png");
    splash->setPosition(windowSize.width * 0.5f, windowSize.height * 0.5f);
    splash->setScaleX(xScale);
    splash->setScaleY(yScale);
    addChild(std::move(splash), 0);
    // Added after the splash because both have z 0, where the later sprite draws on top.
    playButton = addSprite("play_portrait.png", 398.0f, 177.0f, xScale, yScale, 0);
}

void SplashActivity::touchEnded() {
    if (touchHits(*playButton)) {
        openNextScreen();
        gameLog("method called");
    }
    // Logged wherever the touch ended, on the button or not.
    gameLog("ccp(POSX*%2.0f,POSY*%2.0f)", static_cast<double>(lastTouchPoint.x),
            static_cast<double>(lastTouchPoint.y));
}

}  // namespace tinselfit
