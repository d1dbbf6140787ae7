/*
 * Turns a particle description file into a node that simulates and draws its particles. The static
 * create resolves the file, takes its parsed description from a process-wide store, finds a
 * picture for it and hands both to the constructor. After that, update advances the emitter and
 * draw sends one quad per particle to the renderer. A description that cannot be read still yields
 * a system, but one without a picture, for which draw does nothing.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <numbers>

#include "engine/engine.h"

namespace engine {
namespace {

// Clamping comes before the narrowing, so a colour outside 0 to 1 saturates instead of wrapping
// round; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t channel(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

/// The picture a description names: beside the description first, then in the resource
/// folders; else the picture embedded in it; else the cache's placeholder for the name.
TexturePtr particlePicture(Engine& engine, const ParticleConfig& config,
                           const std::string& descriptionPath, const std::string& descriptionName) {
    TextureCache& textures = engine.textures();
    if (!config.textureFileName.empty()) {
        const std::filesystem::path beside =
            std::filesystem::path(descriptionPath).parent_path() / config.textureFileName;
        // With an error code the check does not throw: a path that cannot be examined counts as no
        // file, and the search goes on.
        std::error_code error;
        if (std::filesystem::is_regular_file(beside, error)) {
            return textures.get(beside.string());
        }
        if (engine.files().exists(config.textureFileName)) {
            return textures.get(config.textureFileName);
        }
    }
    if (config.embeddedTexture && !config.embeddedTexture->empty()) {
        // The suffix keeps the embedded picture apart from a picture cached under the
        // description's own name, and systems made from the same description name share one
        // texture.
        const std::string key = descriptionName + "#embedded";
        return textures.contains(key) ? textures.get(key)
                                      : textures.add(key, *config.embeddedTexture);
    }
    return textures.get(config.textureFileName.empty() ? descriptionName : config.textureFileName);
}

/// The description at `path`, read (and a broken one reported) once for as long as the file stays
/// as it was: a screen makes a new system from the same file at every landing or visit. A file
/// that is missing is remembered under `folders`, the resource folders it was looked for in.
std::optional<ParticleConfig> readDescription(const std::string& path, const std::string& folders) {
    struct Read {
        std::uintmax_t size;
        std::filesystem::file_time_type written;
        std::optional<ParticleConfig> config;
    };
    static std::mutex mutex;
    static std::map<std::string, Read> readSoFar;
    std::error_code sizeError;
    std::error_code timeError;
    std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    std::filesystem::file_time_type written = std::filesystem::last_write_time(path, timeError);
    std::string key = path;
    if (sizeError || timeError) {
        // Missing or unreadable: remembered as such until the file appears.
        size = static_cast<std::uintmax_t>(-1);
        written = std::filesystem::file_time_type::min();
        // The folders are part of the key, so a failure is looked up afresh once they change:
        // folders "a|b|" and path "x" give "a||b||x" only if a folder is empty, otherwise
        // "a|b||x". A file that appears later is found under its bare path instead.
        key = folders + "|" + path;
    }
    // Held through the load below, so two threads asking for the same new file do not both parse
    // it.
    std::lock_guard lock(mutex);
    const auto found = readSoFar.find(key);
    if (found != readSoFar.end() && found->second.size == size &&
        found->second.written == written) {
        // Handed out as a copy, so create can strip and move its description without touching the
        // stored one.
        return found->second.config;
    }
    std::optional<ParticleConfig> config = loadParticleConfig(path);
    readSoFar.insert_or_assign(key, Read{size, written, config});
    return config;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleEmitter emitter, TexturePtr texture)
    : emitter_(std::move(emitter)), texture_(std::move(texture)) {
    // A system can also be built with no engine running; it then asks for no updates here.
    if (Engine::currentOrNull() != nullptr) {
        scheduleUpdate();
    }
}

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& descriptionFile) {
    Engine& engine = Engine::current();
    const std::string path = engine.files().fullPath(descriptionFile);
    std::string folders;
    for (const std::string& folder : engine.files().resourceFolders()) {
        folders += folder + "|";
    }
    std::optional<ParticleConfig> config = readDescription(path, folders);
    if (!config) {
        return std::make_unique<ParticleSystem>(ParticleEmitter(), nullptr);
    }
    TexturePtr texture = particlePicture(engine, *config, path, descriptionFile);
    // Must follow the picture lookup, which may read these pixels; dropping them keeps the emitter
    // from carrying them along.
    config->embeddedTexture.reset();
    return std::make_unique<ParticleSystem>(
        ParticleEmitter(std::move(*config), engine.nextRandomSeed()), std::move(texture));
}

void ParticleSystem::update(float dt) {
    emitter_.update(dt);
    // Checked after the emitter has advanced. Removal stays the last step, because leaving the
    // parent may end this object's life.
    if (removedWhenFinished_ && !emitter_.active()) {
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const Affine& nodeToWorld) const {
    if (!texture_) {
        return;
    }
    const Color3B tint = color();
    const float fade = static_cast<float>(opacity()) / 255.0f;
    // One quad serves the whole loop: texture and blend mode are set once, corners and colour are
    // rewritten for each particle.
    Quad quad;
    quad.texture = texture_.get();
    quad.blend = emitter_.blendMode();
    for (const Particle& p : emitter_.particles()) {
        const float half = p.size * 0.5f;
        // Clockwise rotation of the corner offsets.
        const double radians = static_cast<double>(p.rotation) * std::numbers::pi / 180.0;
        const float c = static_cast<float>(std::cos(radians));
        const float s = static_cast<float>(std::sin(radians));
        const Vec2 offsets[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        for (int i = 0; i < 4; ++i) {
            const Vec2 o = offsets[i];
            // At 90 degrees c is 0 and s is 1, so with size 2 the offset (-1, 1) lands on (1, 1):
            // upper left goes to upper right where y points up.
            const Vec2 local{p.position.x + o.x * c + o.y * s, p.position.y - o.x * s + o.y * c};
            quad.corners[i] = nodeToWorld.apply(local);
        }
        // The node's tint scales the particle's colour: 0.5 under a tint of 128 gives about 0.251,
        // stored as 64.
        quad.color = {channel(p.color.r * static_cast<float>(tint.r) / 255.0f),
                      channel(p.color.g * static_cast<float>(tint.g) / 255.0f),
                      channel(p.color.b * static_cast<float>(tint.b) / 255.0f),
                      channel(p.color.a * fade)};
        renderer.drawQuad(quad);
    }
}

}  // namespace engine
