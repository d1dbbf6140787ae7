#include "quiet_alsa_errors.h"

#include <dlfcn.h>

namespace engine {
namespace {

// libasound's snd_lib_error_handler_t and snd_lib_error_set_handler; looked up at run time so
// that the build needs no ALSA headers. SDL loads the same library by the same name.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

constexpr const char* kAlsaLibrary = "libasound.so.2";

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

SetAlsaErrorHandler setHandlerIn(void* library) {
    return library == nullptr
               ? nullptr
               : reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
}

}  // namespace

QuietAlsaErrors::QuietAlsaErrors() : library_(dlopen(kAlsaLibrary, RTLD_NOW | RTLD_LOCAL)) {
    if (const SetAlsaErrorHandler setHandler = setHandlerIn(library_)) {
        setHandler(dropAlsaError);
    }
}

QuietAlsaErrors::~QuietAlsaErrors() {
    // ALSA's default handler again, for whatever a working device has to say later.
    if (const SetAlsaErrorHandler setHandler = setHandlerIn(library_)) {
        setHandler(nullptr);
    }
    if (library_ != nullptr) {
        dlclose(library_);
    }
}

}  // namespace engine
