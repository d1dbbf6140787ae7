#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/image.h"
#include "engine/renderer.h"
#include "engine/resource_source.h"

namespace engine {

/// What a phone can draw of one emitter: descriptions asking for more are clamped to these.
inline constexpr int kMostParticles = 2000;
inline constexpr float kShortestParticleLifespan = 0.05f;
inline constexpr float kMostParticlesPerSecond = 2000.0f;
/// Larger description files are refused unread.
inline constexpr std::size_t kMostParticleFileBytes = std::size_t{16} << 20;

/// Emitter settings as read from a particle description file (the XML property-list format of
/// emitter settings). Angles in degrees, times in seconds, sizes and positions in points.
struct ParticleConfig {
    enum class Mode { Gravity = 0, Radial = 1 };
    struct ColorF {
        float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    };

    Mode mode = Mode::Gravity;
    int maxParticles = 0;
    /// Negative: emits for ever.
    float duration = -1.0f;
    float lifespan = 0.0f, lifespanVariance = 0.0f;
    float angle = 0.0f, angleVariance = 0.0f;
    float startSize = 0.0f, startSizeVariance = 0.0f;
    /// Negative (-1): same as the start size.
    float finishSize = -1.0f, finishSizeVariance = 0.0f;
    float rotationStart = 0.0f, rotationStartVariance = 0.0f;
    float rotationEnd = 0.0f, rotationEndVariance = 0.0f;
    ColorF startColor, startColorVariance, finishColor, finishColorVariance;
    /// Where the designer's tool had the emitter; kept, but particles start at the node, spread
    /// by the variance.
    Vec2 sourcePosition, sourcePositionVariance;
    /// Gravity mode.
    Vec2 gravity;
    float speed = 0.0f, speedVariance = 0.0f;
    float radialAcceleration = 0.0f, radialAccelVariance = 0.0f;
    float tangentialAcceleration = 0.0f, tangentialAccelVariance = 0.0f;
    /// Radial mode.
    float maxRadius = 0.0f, maxRadiusVariance = 0.0f, minRadius = 0.0f, minRadiusVariance = 0.0f;
    float rotatePerSecond = 0.0f, rotatePerSecondVariance = 0.0f;
    /// As written in the file (GL enum values, for straight-alpha pictures).
    std::uint32_t blendSource = BlendMode::kSrcAlpha;
    std::uint32_t blendDestination = BlendMode::kOneMinusSrcAlpha;
    std::string textureFileName;
    /// Decoded from the file's embedded picture data, when it has some.
    std::optional<Image> embeddedTexture;

    /// Particles emitted per second: maxParticles / lifespan, at most kMostParticlesPerSecond.
    float emissionRate() const;
};

/// Parses a description. A missing or malformed file logs one warning naming it and gives
/// nothing; callers then use an emitter that emits nothing. More particles, a shorter lifespan
/// or a higher rate than the limits above are clamped to them, with one warning.
std::optional<ParticleConfig> loadParticleConfig(const std::string& path);
/// The description that a read of `name` gave, as loadParticleConfig: a read that failed logs
/// one warning naming the file and saying why.
std::optional<ParticleConfig> particleConfigOf(const ResourceBytes& read, const std::string& name);
std::optional<ParticleConfig> parseParticleConfig(const std::string& xml, const std::string& name);

}  // namespace engine
