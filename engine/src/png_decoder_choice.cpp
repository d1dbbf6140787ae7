/*
 * Binds decodePngMemory to a single decoder at compile time: stb when TINSELFIT_PNG_STB is
 * defined, libpng otherwise.
 */
#include "engine/image.h"
#include "png_decoders.h"

namespace engine {

std::optional<Image> decodePngMemory(const std::uint8_t* data, std::size_t size) {
#ifdef TINSELFIT_PNG_STB
    return decodePngWithStb(data, size);
#else
    return decodePngWithLibpng(data, size);
#endif
}

}  // namespace engine
