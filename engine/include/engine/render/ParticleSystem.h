#pragma once
// A particle emitter read from a property-list file (the common particle
// designer keys). Gravity mode (angle, speed, gravity, radial and tangential
// acceleration) or radius mode (a radius shrinking from max to min while the
// angle turns); colour, size and rotation change linearly over each
// particle's life; a variance v means uniform in [x − v, x + v]. Particles are
// "free": once emitted they stay where they are in the world when the emitter
// moves. Simulated in the node's per-frame update (paused off stage, also
// while hidden); drawn as one square quad per particle with the file's blend
// factors. Randomness comes from the system's own generator.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Value.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/ParticleRandom.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

class ParticleSystem : public Node {
  public:
    static constexpr int kMaxParticlesCap = 100000;
    enum class Mode { GRAVITY = 0, RADIUS = 1 };

    struct Particle {
        Vec2 origin;  ///< world position of the emitter when it was emitted
        Vec2 offset;  ///< position relative to origin (world space)
        Vec2 velocity;
        double life = 0;  ///< seconds left
        float color[4] = {0, 0, 0, 0};
        float deltaColor[4] = {0, 0, 0, 0};
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        // Gravity mode
        float radialAccel = 0, tangentialAccel = 0;
        // Radius mode
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };

    /// Null (logged) when the file is missing or its root is not a dictionary.
    static ParticleSystem* create(const std::string& plistFile);
    /// The process-wide seed the next systems start from; also restarts the
    /// creation count, so equal seeds give equal systems (tests).
    static void setRandomSeed(uint64_t seed);

    ParticleSystem() = default;
    ~ParticleSystem() override;
    /// `file` is the full path the dictionary was read from: a texture file is
    /// looked for in its folder first.
    bool initWithDictionary(const ValueMap& dict, const std::string& file);

    void stopSystem();
    /// Active again from the start, without particles.
    void resetSystem();
    bool isActive() const { return active_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    int getTotalParticles() const { return maxParticles_; }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Default false. When on, a finished system (inactive, no particle left)
    /// removes itself from its parent with cleanup at the end of that update.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    Mode getMode() const { return mode_; }
    float getDuration() const { return duration_; }
    float getEmissionRate() const { return emissionRate_; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  private:
    struct Range {
        float value = 0, variance = 0;
    };
    void readSettings(const ValueMap& dict);
    bool loadTexture(const ValueMap& dict, const std::string& file);
    float vary(const Range& r) { return r.value + r.variance * float(random_.minusOneToOne()); }
    void emit();
    void advance(Particle& p, float dt) const;

    ParticleRandom random_;
    std::vector<Particle> particles_;
    Texture* texture_ = nullptr;
    BlendFunc blend_ = BlendFunc::PREMULTIPLIED;
    bool active_ = true;
    bool autoRemove_ = false;
    double elapsed_ = 0;
    double emitCounter_ = 0;

    // Settings read from the file.
    Mode mode_ = Mode::GRAVITY;
    int maxParticles_ = 0;
    float duration_ = 0;
    float emissionRate_ = 0;
    Range angle_, speed_, life_, startSize_, endSize_, startSpin_, endSpin_;
    Range radialAccel_, tangentialAccel_;
    Range startRadius_, endRadius_, rotatePerSecond_;
    Range startColor_[4], endColor_[4];
    Vec2 gravity_, positionVariance_;
    bool endSizeAsStart_ = false;
    bool rotationIsDir_ = false;  // gravity mode: start turned along the direction of flight
};

}  // namespace engine
