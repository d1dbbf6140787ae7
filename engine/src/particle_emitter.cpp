/*
 * Simulates the particles of one effect on the CPU. particles_ holds what is drawn and motions_
 * what moves it; the two run in parallel, so index i in both is the same particle and they must
 * grow and shrink together. update() first ages and moves the living ones, then adds new ones at
 * the config's rate. emissionLeft_ steers this: negative emits without end, zero has stopped,
 * positive counts down in seconds.
 */
#include "engine/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

float clampUnit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

ParticleConfig::ColorF lerp(const ParticleConfig::ColorF& from, const ParticleConfig::ColorF& to,
                            float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t),
            lerp(from.a, to.a, t)};
}

}  // namespace

ParticleEmitter::ParticleEmitter() : ParticleEmitter(ParticleConfig{}, 0) {}

// The same config, seed and time steps give the same particles. Members are initialised in the
// order they are declared, so config_ must stay declared before emissionLeft_, which reads it.
ParticleEmitter::ParticleEmitter(ParticleConfig config, std::uint32_t seed)
    : config_(std::move(config)), random_(seed), emissionLeft_(config_.duration) {}

void ParticleEmitter::setDuration(float seconds) {
    emissionLeft_ = seconds;
}

// Particles already alive live out their time; active() stays true until the last one is gone.
void ParticleEmitter::stopEmitting() {
    emissionLeft_ = 0.0f;
}

void ParticleEmitter::update(float dt) {
    // The negated test also turns away a NaN.
    if (!(dt > 0.0f)) {
        return;
    }
    // Moving before emitting means that a new particle shows at its starting point and is not aged
    // by the frame that made it.
    advance(dt);
    emit(dt);
}

bool ParticleEmitter::active() const {
    // The rate counts as well, or an endless emitter that can produce nothing would stay active
    // for ever.
    const bool emitting = emissionLeft_ != 0.0f && config_.emissionRate() > 0.0f;
    return emitting || !particles_.empty();
}

BlendMode ParticleEmitter::blendMode() const {
    // Pictures are premultiplied on upload, so the file's alpha-scaled source becomes ONE.
    const std::uint32_t src =
        config_.blendSource == BlendMode::kSrcAlpha ? BlendMode::kOne : config_.blendSource;
    return {src, config_.blendDestination};
}

void ParticleEmitter::advance(float dt) {
    // Closes gaps in place and keeps the order. If particle 1 of 0 to 3 dies, 2 is copied to 1 and
    // 3 to 2, and both lists are cut to 3.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Motion& m = motions_[i];
        m.age += dt;
        if (m.age >= m.life) {
            continue;
        }
        Particle& p = particles_[i];
        const float t = m.age / m.life;
        if (config_.mode == ParticleConfig::Mode::Gravity) {
            const Vec2 offset = p.position;
            const float distance = std::hypot(offset.x, offset.y);
            // At the exact centre there is no outward direction, so a zero vector stands in and
            // avoids a division by zero. Positions are relative to the emitter's centre, so radial
            // acceleration acts from there and not from the particle's own origin.
            const Vec2 radial = distance > 0.0f ? offset * (1.0f / distance) : Vec2{};
            const Vec2 tangential{-radial.y, radial.x};
            const Vec2 acceleration = config_.gravity + radial * m.radialAcceleration +
                                      tangential * m.tangentialAcceleration;
            // Velocity is updated first and the position then uses the new value; swapping the two
            // lines would change the paths.
            m.velocity = m.velocity + acceleration * dt;
            p.position = p.position + m.velocity * dt;
        } else {
            // The angle builds up step by step, while the radius is taken afresh from the share of
            // life that has passed.
            m.angle += m.angularSpeed * dt;
            const float radius = lerp(m.startRadius, m.endRadius, t);
            p.position = m.origin + Vec2{std::cos(m.angle), std::sin(m.angle)} * radius;
        }
        p.size = lerp(m.startSize, m.endSize, t);
        p.rotation = lerp(m.startRotation, m.endRotation, t);
        p.color = lerp(m.startColor, m.endColor, t);
        if (kept != i) {
            particles_[kept] = p;
            motions_[kept] = m;
        }
        ++kept;
    }
    particles_.resize(kept);
    motions_.resize(kept);
}

void ParticleEmitter::emit(float dt) {
    if (emissionLeft_ == 0.0f) {
        return;
    }
    // In the last frame only the remaining time counts: with 0.1 s left and a dt of 0.25,
    // particles are emitted for 0.1 s. The time left then reaches exactly 0, which the equality
    // tests on it rely on.
    const float emitTime = emissionLeft_ < 0.0f ? dt : std::min(dt, emissionLeft_);
    if (emissionLeft_ > 0.0f) {
        emissionLeft_ = std::max(0.0f, emissionLeft_ - emitTime);
    }
    const auto limit = static_cast<std::size_t>(std::max(config_.maxParticles, 0));
    // Fractions carry over between frames. At 50 a second and steps of 0.03 s each frame adds 1.5:
    // the first spawns 1 and keeps 0.5, the second reaches 2 and spawns 2.
    emissionDebt_ += config_.emissionRate() * emitTime;
    while (emissionDebt_ >= 1.0f && particles_.size() < limit) {
        spawn();
        // Paid even when spawn() adds nothing, so the loop ends although the particle count has
        // not grown.
        emissionDebt_ -= 1.0f;
    }
    // A full emitter does not save up particles for a burst once room frees.
    if (particles_.size() >= limit) {
        // Keeping up to 1 lets a single particle appear as soon as there is room; a debt of 5.5 is
        // cut to 1.
        emissionDebt_ = std::min(emissionDebt_, 1.0f);
    }
}

void ParticleEmitter::spawn() {
    const ParticleConfig& c = config_;
    Motion m;
    m.life = c.lifespan + c.lifespanVariance * randomSigned();
    // Only the scatter around the centre; the config's sourcePosition itself is not added here.
    m.origin = {c.sourcePositionVariance.x * randomSigned(),
                c.sourcePositionVariance.y * randomSigned()};
    // In gravity mode this is the direction of flight, in radial mode the starting angle on the
    // circle.
    const float angle = (c.angle + c.angleVariance * randomSigned()) * kRadiansPerDegree;
    if (c.mode == ParticleConfig::Mode::Gravity) {
        const float speed = c.speed + c.speedVariance * randomSigned();
        m.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        m.radialAcceleration = c.radialAcceleration + c.radialAccelVariance * randomSigned();
        m.tangentialAcceleration =
            c.tangentialAcceleration + c.tangentialAccelVariance * randomSigned();
    } else {
        m.angle = angle;
        m.startRadius = c.maxRadius + c.maxRadiusVariance * randomSigned();
        m.endRadius = c.minRadius + c.minRadiusVariance * randomSigned();
        m.angularSpeed =
            (c.rotatePerSecond + c.rotatePerSecondVariance * randomSigned()) * kRadiansPerDegree;
    }
    m.startSize = std::max(0.0f, c.startSize + c.startSizeVariance * randomSigned());
    // A negative finishSize means that the particle keeps its starting size.
    m.endSize = c.finishSize < 0.0f
                    ? m.startSize
                    : std::max(0.0f, c.finishSize + c.finishSizeVariance * randomSigned());
    m.startRotation = c.rotationStart + c.rotationStartVariance * randomSigned();
    m.endRotation = c.rotationEnd + c.rotationEndVariance * randomSigned();
    const auto vary = [this](const ParticleConfig::ColorF& base,
                             const ParticleConfig::ColorF& variance) {
        const float r = clampUnit(base.r + variance.r * randomSigned());
        const float g = clampUnit(base.g + variance.g * randomSigned());
        const float b = clampUnit(base.b + variance.b * randomSigned());
        const float a = clampUnit(base.a + variance.a * randomSigned());
        return ParticleConfig::ColorF{r, g, b, a};
    };
    m.startColor = vary(c.startColor, c.startColorVariance);
    m.endColor = vary(c.finishColor, c.finishColorVariance);
    // A variance larger than the lifespan can give a life of zero or less, and advance() divides
    // by it. The test comes after all the random draws, so a dropped particle uses up as many of
    // them as a kept one.
    if (!(m.life > 0.0f)) {
        return;
    }

    Particle p;
    p.position = c.mode == ParticleConfig::Mode::Gravity
                     ? m.origin
                     : m.origin + Vec2{std::cos(m.angle), std::sin(m.angle)} * m.startRadius;
    p.size = m.startSize;
    p.rotation = m.startRotation;
    p.color = m.startColor;
    // Both lists are appended to together, which keeps their indices matched.
    particles_.push_back(p);
    motions_.push_back(m);
}

float ParticleEmitter::randomUnit() {
    constexpr float kTwoToMinus24 = 1.0f / 16777216.0f;
    // Dropping 8 bits of a 32-bit draw leaves 24, which a float holds exactly. The largest result
    // is 16777215 / 16777216, so rounding cannot bring it up to 1.
    return static_cast<float>(random_() >> 8) * kTwoToMinus24;
}

// Maps 0 to -1, 0.5 to 0 and 0.75 to 0.5; 1 itself is not reached. A base of 2 with a variance of
// 0.5 thus gives 1.5 up to just below 2.5.
float ParticleEmitter::randomSigned() {
    return randomUnit() * 2.0f - 1.0f;
}

}  // namespace engine
