#pragma once

namespace tinselfit {

// The game-wide values that outlive every scene. Plain variables: they are only used on the
// drawing thread. None of them is saved; a new process starts from the values at load.

/// 1 = sound on, 0 = sound off. At load: 1.
extern int sound_On_Off;
/// The chosen cloth, 1..30; 0 = none chosen yet.
extern int clothtag;
/// 1 once the finished-cloth image has been written and is to be worn. At load: 0.
extern int cloth_pass;
/// The finished-cloth image in the writable folder: the texture step writes it, the dress-up
/// scene wears it while cloth_pass is 1.
inline constexpr const char* kFinishedClothFile = "cloth_pass_dressup.png";
/// The picture in the writable folder that the main menu's share button writes and hands to the
/// host's share sheet.
inline constexpr const char* kSharePictureFile = "Image_Save.png";
/// The percentage of the screen height the host lets the game use, minus 1. At load: 100.
extern float ScalePixels;

/// Puts every game-wide value back to its value at load, as a new process would find them.
void restoreGlobalsToLoadValues();

}  // namespace tinselfit
