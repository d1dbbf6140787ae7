#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/geometry.h"
#include "engine/particle_config.h"
#include "engine/renderer.h"

namespace engine {

struct Particle {
    /// Relative to the emitter's node.
    Vec2 position;
    float size = 0.0f;
    /// Degrees, positive clockwise.
    float rotation = 0.0f;
    ParticleConfig::ColorF color;
};

/// Simulates one emitter deterministically from its seed, advanced by the caller's time step.
class ParticleEmitter {
  public:
    /// An emitter that never emits.
    ParticleEmitter();
    ParticleEmitter(ParticleConfig config, std::uint32_t seed);

    const ParticleConfig& config() const { return config_; }
    /// Seconds of emission from now on; negative emits for ever. Live particles run their course.
    void setDuration(float seconds);
    /// Stops emitting; live particles run their course.
    void stopEmitting();
    void update(float dt);
    const std::vector<Particle>& particles() const { return particles_; }
    /// False once emission has ended and every particle has died.
    bool active() const;
    /// The blend to draw with, for premultiplied pictures.
    BlendMode blendMode() const;

  private:
    /// What a particle keeps beside its drawn state; index for index with particles_.
    struct Motion {
        float age = 0.0f, life = 0.0f;
        /// Where it was born, relative to the node.
        Vec2 origin;
        /// Gravity mode.
        Vec2 velocity;
        float radialAcceleration = 0.0f, tangentialAcceleration = 0.0f;
        /// Radial mode: radians and radians per second.
        float angle = 0.0f, angularSpeed = 0.0f, startRadius = 0.0f, endRadius = 0.0f;
        float startSize = 0.0f, endSize = 0.0f, startRotation = 0.0f, endRotation = 0.0f;
        ParticleConfig::ColorF startColor, endColor;
    };

    void advance(float dt);
    void emit(float dt);
    void spawn();
    /// Uniform in [0, 1) and [-1, 1), the same on every platform for a given seed.
    float randomUnit();
    float randomSigned();

    ParticleConfig config_;
    std::mt19937 random_;
    std::vector<Particle> particles_;
    std::vector<Motion> motions_;
    /// Seconds of emission left; negative emits for ever.
    float emissionLeft_ = 0.0f;
    /// Particles owed, carried from step to step; the first one leaves at once.
    float emissionDebt_ = 1.0f;
};

}  // namespace engine
