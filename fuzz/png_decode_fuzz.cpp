// PNG decoding of any bytes: a picture of sane size, or nothing.
#include <cstdlib>

#include "engine/image.h"
#include "fuzz_target.h"
#include "quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tinselfit::fuzz::QuietLog quiet;
    const std::optional<engine::Image> image = engine::decodePngMemory(data, size);
    // A decoded picture has pixels, four bytes each.
    if (image &&
        (image->empty() || image->rgba.size() != static_cast<std::size_t>(image->width) *
                                                     static_cast<std::size_t>(image->height) * 4)) {
        std::abort();
    }
    return 0;
}
