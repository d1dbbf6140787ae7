#pragma once

#include <string>

namespace engine {

/// Whether the file at `path` begins as a sound the game's players can play: MP3 (an ID3v2 tag
/// or an MPEG audio frame header), WAV (RIFF ... WAVE) or Ogg. Reads only its first bytes, so
/// a sound damaged further in still passes.
bool beginsAsPlayableSound(const std::string& path);

}  // namespace engine
