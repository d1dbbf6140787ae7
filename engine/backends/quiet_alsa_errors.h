#pragma once

namespace engine {

/// While it lives, the ALSA library's own error lines (it prints them to stderr itself while SDL
/// looks for a sound device, eight of them on a machine without a sound card) are dropped: the
/// audio backend says in one log line whether there is sound. Nothing when ALSA is not
/// installed. Not for use on two threads at once.
class QuietAlsaErrors {
  public:
    QuietAlsaErrors();
    ~QuietAlsaErrors();
    QuietAlsaErrors(const QuietAlsaErrors&) = delete;
    QuietAlsaErrors& operator=(const QuietAlsaErrors&) = delete;

  private:
    void* library_ = nullptr;
};

}  // namespace engine
