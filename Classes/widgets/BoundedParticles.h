#pragma once
// Particle bursts that always end, whatever their file says: a burst removes
// itself once its last particle has died, and an endless emitter (duration
// -1) is stopped first, after a short time, so bursts cannot pile up.

namespace engine {
class ParticleSystem;
}

class BoundedParticles {
  public:
    /// Bounds the system: auto-removal on finish, and for an endless emitter
    /// a stop after `maxSeconds` of the system's own running time.
    static void bound(engine::ParticleSystem* system, float maxSeconds);
};
