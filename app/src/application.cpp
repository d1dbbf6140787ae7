/*
 * Sets the game up once its engine exists, then quiets and wakes it as the app leaves and returns
 * to the foreground. launchFinished sets the design resolution, writes two start values to the
 * store and removes leftover picture files before it makes the first scene, so the scene finds all
 * of that done.
 */
#include "app/application.h"

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/image.h"
#include "engine/key_value_store.h"
#include "scenes/scene_table.h"
#include "shell/design_resolution.h"
#include "shell/globals.h"
#include "shell/google_analytics.h"
#include "shell/store_keys.h"

namespace tinselfit {
namespace {

/// The volume of sound on; 0 is sound off.
constexpr float kSoundOnVolume = 10.0f;

}  // namespace

GameApplication::GameApplication(engine::Engine& engine) : engine_(engine) {}

bool GameApplication::launchFinished() {
    GoogleAnalytics::setTrackerWithTrackingId(TINSELFIT_ANALYTICS_TRACKING_ID);
    engine::Director& director = engine_.director();
    director.setDesignResolution({kDesignWidth, kDesignHeight},
                                 engine::ResolutionPolicy::StretchToFit);
    // Both values are written anew at every launch, whatever an earlier run left in the store.
    engine::KeyValueStore& store = engine_.store();
    store.setFloat(kScaleRatioKey, 1.0f);
    store.flush();
    store.setBool(kAdGravityBottomKey, false);
    store.flush();
    // The pictures' atomic writes of a run that ended mid-write left their temporary files.
    engine::removeStaleTemporaryFiles(engine_.files().writablePath(),
                                      {kSharePictureFile, kFinishedClothFile});
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0f / 60.0f);
    director.runWithScene(makeFirstScene());
    return true;
}

void GameApplication::enteredBackground() {
    engine_.director().pause();
    // Only the volumes change here; sound_On_Off keeps the player's choice for the way back.
    engine_.audio().setBackgroundMusicVolume(0.0f);
    engine_.audio().setEffectsVolume(0.0f);
}

void GameApplication::willEnterForeground() {
    engine_.director().resume();
    // With any other value the volumes stay at the 0 that enteredBackground gave them.
    if (sound_On_Off == 1) {
        engine_.audio().setBackgroundMusicVolume(kSoundOnVolume);
        engine_.audio().setEffectsVolume(kSoundOnVolume);
    }
}

}  // namespace tinselfit
