#pragma once

#include <string>

namespace tinselfit::jni {

/// Keeps the folders the host reports before its first nativeInit; a later call is logged and
/// changes nothing.
void setHostFolders(std::string resourceFolder, std::string writableFolder);

/// Before the first launch, gives the game its platform: the GLES2 renderer over the host's
/// current GL context when one is current on the calling thread, otherwise a renderer that
/// draws nothing (a host without graphics, as in tests); the JNI host bridge; and the host's
/// audio, message box and preferences (the store) through their classes. Later calls only tell the
/// renderer the surface's new size.
void preparePlatform(int width, int height);

}  // namespace tinselfit::jni
