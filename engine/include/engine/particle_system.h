#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/particle_emitter.h"
#include "engine/picture_pool.h"
#include "engine/renderer.h"

namespace engine {

/// A node that runs a particle emitter and draws its particles as quads in the node's space.
class ParticleSystem : public Node {
  public:
    ParticleSystem(ParticleEmitter emitter, HeldPicture picture);
    /// From a description file found through the resource folders. Its picture is the file it
    /// names (beside the description, or in the resource folders) through the texture cache, or
    /// else the picture embedded in it. A broken description gives a system that emits nothing.
    static std::unique_ptr<ParticleSystem> create(const std::string& descriptionFile);

    /// Seconds of emission from now on; negative emits for ever.
    void setDuration(float seconds) { emitter_.setDuration(seconds); }
    void stopSystem() { emitter_.stopEmitting(); }
    /// False once emission has ended and every particle has died.
    bool isActive() const { return emitter_.active(); }
    /// Once no longer active, the system removes itself from its parent (after the frame): for
    /// one-off bursts that nothing keeps a pointer to.
    void setRemovedWhenFinished(bool removed) { removedWhenFinished_ = removed; }
    const ParticleEmitter& emitter() const { return emitter_; }
    Picture picture() const { return picture_.picture(); }

    void update(float dt) override;

  protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld) const override;

  private:
    ParticleEmitter emitter_;
    HeldPicture picture_;
    bool removedWhenFinished_ = false;
};

}  // namespace engine
