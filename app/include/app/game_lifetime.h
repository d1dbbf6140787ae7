#pragma once

namespace tinselfit {

/// Ends the game as the end of the process would: the application, the engine with its scenes
/// and store, the queued calls and the host bridge go, and the game-wide values return to their
/// values at load. The next configurePlatform and nativeInit start a new run. For tests and the
/// headless runner; call it on the drawing thread.
void endGame();

}  // namespace tinselfit
