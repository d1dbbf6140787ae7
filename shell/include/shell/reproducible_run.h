#pragma once

namespace tinselfit {

/// Whether this run must play the same on any machine, however loaded: a scripted, recorded or
/// monkey run. Background work that the game waits for (the share picture's write) is then
/// taken up at a fixed frame, the drawing thread waiting for it there if need be, instead of in
/// the first frame after it ended. Set before the launch; false at load.
void setReproducibleRun(bool reproducible);
bool isReproducibleRun();

}  // namespace tinselfit
