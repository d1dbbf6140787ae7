// The particle description parser on any text, and a second of the emitter it gives.
#include <string>

#include "engine/particle_emitter.h"
#include "fuzz_target.h"
#include "quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tinselfit::fuzz::QuietLog quiet;
    const std::string xml(reinterpret_cast<const char*>(data), size);
    std::optional<engine::ParticleConfig> config = engine::parseParticleConfig(xml, "fuzz.plist");
    if (!config) {
        return 0;
    }
    engine::ParticleEmitter emitter(std::move(*config), 1);
    for (int frame = 0; frame < 60; ++frame) {
        emitter.update(1.0f / 60.0f);
    }
    return 0;
}
