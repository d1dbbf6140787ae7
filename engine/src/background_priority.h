#pragma once

namespace engine {

/// Lowers the calling thread's priority to a background job's, as a phone runs work that no
/// frame waits for, so that the drawing thread and the graphics driver's threads go first when
/// the cores are busy; the threads it starts from then on inherit it. Nothing where the platform
/// has no such priority.
void runInTheBackground();

}  // namespace engine
