#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/quoted_text.h"

namespace engine {
namespace {

// Clamping comes before the narrowing, so a colour outside 0 to 1 saturates instead of wrapping
// round; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t channel(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

/// The folder part of a pack name, with its slash ("" at the top).
std::string folderOf(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

/// The picture a description names: beside the description first, then elsewhere in the pack;
/// else the picture embedded in it; else a placeholder. A name outside the pack is refused
/// unread, with one warning.
HeldPicture particlePicture(Engine& engine, const ParticleConfig& config,
                            const std::string& descriptionName) {
    TextureCache& textures = engine.textures();
    const ResourceSource& resources = engine.files().resources();
    const std::string& file = config.textureFileName;
    const bool refused = !file.empty() && !isPackName(file);
    if (refused) {
        logf(LogLevel::Warn, "engine",
             "particle file %s: textureFileName %s is outside the resource folders; not read",
             descriptionName.c_str(), quotedForLog(file, kLoggedNameBytes).c_str());
    } else if (!file.empty()) {
        const std::string beside = folderOf(descriptionName) + file;
        if (resources.contains(beside)) {
            return textures.get(beside);
        }
        if (resources.contains(file)) {
            return textures.get(file);
        }
    }
    if (config.embeddedTexture && !config.embeddedTexture->empty()) {
        const std::string key = descriptionName + "#embedded";
        return textures.contains(key) ? textures.get(key)
                                      : textures.add(key, *config.embeddedTexture);
    }
    if (refused) {
        return engine.pictures().adopt(file, placeholderImage(), true);
    }
    return textures.get(file.empty() ? descriptionName : file);
}

/// The description `name`, parsed (and a broken one reported) once for as long as its bytes
/// stay as they were: a screen makes a new system from the same file at every landing or
/// visit. One that cannot be read is remembered as such until it can.
std::optional<ParticleConfig> readDescription(const ResourceSource& resources,
                                              const std::string& name) {
    struct Read {
        ResourceBytes read;
        std::optional<ParticleConfig> config;
    };
    static std::mutex mutex;
    static std::map<std::string, Read> readSoFar;
    ResourceBytes read = resources.read(name, kMostParticleFileBytes, ReadPart::Whole);
    const std::string key = resources.identity() + "|" + name;
    std::lock_guard lock(mutex);
    const auto found = readSoFar.find(key);
    if (found != readSoFar.end() && found->second.read.bytes == read.bytes &&
        found->second.read.problem == read.problem) {
        return found->second.config;
    }
    std::optional<ParticleConfig> config = particleConfigOf(read, name);
    readSoFar.insert_or_assign(key, Read{std::move(read), config});
    return config;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleEmitter emitter, HeldPicture picture)
    : emitter_(std::move(emitter)), picture_(std::move(picture)) {
    if (Engine::currentOrNull() != nullptr) {
        scheduleUpdate();
    }
}

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& descriptionFile) {
    Engine& engine = Engine::current();
    std::optional<ParticleConfig> config =
        readDescription(engine.files().resources(), descriptionFile);
    if (!config) {
        return std::make_unique<ParticleSystem>(ParticleEmitter(), HeldPicture());
    }
    HeldPicture picture = particlePicture(engine, *config, descriptionFile);
    config->embeddedTexture.reset();
    return std::make_unique<ParticleSystem>(
        ParticleEmitter(std::move(*config), engine.nextRandomSeed()), std::move(picture));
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
    if (!picture_) {
        return;
    }
    const Color3B tint = color();
    const float fade = static_cast<float>(opacity()) / 255.0f;
    Quad quad;
    quad.picture = picture_.picture();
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
            const Vec2 local{p.position.x + o.x * c + o.y * s, p.position.y - o.x * s + o.y * c};
            quad.corners[i] = nodeToWorld.apply(local);
        }
        quad.color = {channel(p.color.r * static_cast<float>(tint.r) / 255.0f),
                      channel(p.color.g * static_cast<float>(tint.g) / 255.0f),
                      channel(p.color.b * static_cast<float>(tint.b) / 255.0f),
                      channel(p.color.a * fade)};
        renderer.drawQuad(quad);
    }
}

}  // namespace engine
