#pragma once
// One end of a broken wire of the circuit board. The player drags a spark
// from one end to its partner; released inside the partner the pair is
// joined: the partner vanishes and this end shows the joined picture at the
// pair's place, and the pair reports its end once. The first end to enter the
// stage shows a hand hint from itself to its partner until any end is touched.

#include <string>

#include "engine/base/Vec2.h"
#include "juice/RepairThing.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

class Elec_wire : public RepairThing {
  public:
    static Elec_wire* create(const std::string& path);
    ~Elec_wire() override;

    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancle(engine::Touch* touch, engine::Event* event) override;

    void setEndFile(const std::string& file) { m_endFile = file; }
    /// A real screen point.
    void setEndPosition(const engine::Vec2& position) { m_endPosition = position; }
    void setSameThing(Elec_wire* partner) { m_partner = partner; }
    Elec_wire* getSameThing() const { return m_partner; }
    void setPariclePath(const std::string& path) { m_particlePath = path; }

    /// Alpha (0 … 255) of the wire picture at or next to the point (in the
    /// wire's own coordinates); 0 where it is transparent.
    float getPixelAt(const engine::Vec2& point);

    /// The shared hand hint while it is shown (retained here), else null.
    static engine::Sprite* handPrompt;
    static constexpr const char* kHandPicture = "home/hand.png";

    Elec_wire();

  protected:
    /// Stops the wiggle of this end and its partner.
    void stopWiggle();
    void removeParticle();
    /// The end of a hold: the sound and the spark stop.
    void letGo();
    static void clearHandPrompt();

    std::string m_endFile;
    engine::Vec2 m_endPosition;
    Elec_wire* m_partner = nullptr;  // not owned
    std::string m_particlePath;
    engine::ParticleSystem* m_dragParticle = nullptr;  // a child while a drag runs
};
