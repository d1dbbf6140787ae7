#pragma once

namespace engine {
class Engine;
}

namespace tinselfit {

/// The game's application object: one per process, made by the first nativeInit. It answers the
/// engine's three lifecycle calls.
class GameApplication {
  public:
    /// `engine` must outlive the application.
    explicit GameApplication(engine::Engine& engine);

    /// Gives the tracker its identifier, fixes the 768 x 1024 design resolution, resets the
    /// store's advertising keys, sets 60 frames per second and runs the splash screen.
    bool launchFinished();
    /// Stops the frame loop and silences music and effects (the music is not stopped).
    void enteredBackground();
    /// Restarts the frame loop; volumes 10 when the sound is on, else they stay 0.
    void willEnterForeground();

  private:
    engine::Engine& engine_;
};

}  // namespace tinselfit
