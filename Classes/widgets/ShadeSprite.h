#pragma once
// A liquid in a vessel: a source picture drawn only where a mask picture is
// opaque (alpha above 0.05), sliding up (fill, type 0) or down (drain, type 1)
// by a distance at a speed. The move can be paused and resumed at the same
// speed and put back to its start; endCall is told once when it arrives.

#include <functional>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class ClipNode;
class Sprite;
}  // namespace engine

/// The direction of the move: 0 fills (up by the distance), 1 drains (down).
enum shde_action_type { SHADE_FILL = 0, SHADE_DRAIN = 1 };

class ShadeSprite : public engine::Node {
  public:
    /// Both pictures through the texture cache; null when one cannot be loaded.
    static ShadeSprite* create(const std::string& sourcePath, const std::string& maskPath,
                               const engine::Vec2& sourcePosition, const engine::Vec2& maskPosition,
                               shde_action_type type);
    /// From two placed sprites (retained); null when either is null.
    static ShadeSprite* create(engine::Sprite* source, engine::Sprite* mask, shde_action_type type);

    static constexpr float kDefaultSpeed = 30;
    static constexpr int kActionTag = 9876;

    ShadeSprite() = default;
    ~ShadeSprite() override;

    virtual bool getEnable() { return m_enabled; }
    virtual void setEnable(bool enabled) { m_enabled = enabled; }
    virtual bool initSprite(const std::string& sourcePath, const std::string& maskPath,
                            const engine::Vec2& sourcePosition, const engine::Vec2& maskPosition,
                            shde_action_type type);
    virtual void initSprite(engine::Sprite* source, engine::Sprite* mask);
    /// The end of a move: ended, then endCall.
    virtual void endAction();

    engine::Sprite* getSrcSprite() const { return m_srcSprite; }
    engine::Sprite* getMaskSprite() const { return m_maskSprite; }
    void setSpeed(float pointsPerSecond) { m_speed = pointsPerSecond; }
    void setDistance(float distance) { m_distance = distance; }
    float getDistance() const { return m_distance; }

    /// Starts the move or continues it after a pause; nothing while running,
    /// after the end or while disabled.
    void resumAction();
    /// Stops the move where it is (only while enabled).
    void pasuAction();
    /// Stops the move and puts the source back at its start height.
    void resetScrSprite();
    /// Holds the sprite as the new source and adds it to the clipping.
    void setNewSrc(engine::Sprite* source);

    bool isRunningMove() const { return m_running; }
    bool isEnded() const { return m_ended; }

    std::function<void(ShadeSprite*)> endCall;

  protected:
    void makeClip();

    bool m_enabled = true;
    engine::Sprite* m_srcSprite = nullptr;
    engine::Sprite* m_maskSprite = nullptr;
    engine::ClipNode* m_clipNode = nullptr;
    float m_speed = kDefaultSpeed;
    float m_distance = 0;
    bool m_running = false;
    bool m_ended = false;
    shde_action_type m_actionType = SHADE_FILL;
    float m_startY = 0;
    int m_actionTag = kActionTag;
};
