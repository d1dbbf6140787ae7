/*
 * Defines the game-wide values. The initialisers and restoreGlobalsToLoadValues() must be changed
 * together.
 */
#include "shell/globals.h"

namespace tinselfit {

int sound_On_Off = 1;
int clothtag = 0;
int cloth_pass = 0;
float ScalePixels = 100.0f;

void restoreGlobalsToLoadValues() {
    sound_On_Off = 1;
    clothtag = 0;
    cloth_pass = 0;
    ScalePixels = 100.0f;
}

}  // namespace tinselfit
