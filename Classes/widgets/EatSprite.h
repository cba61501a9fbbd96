#pragma once
// Food the player bites with the finger. The food pictures sit in an inverted
// clipping node whose stencil collects one brush-shaped hole per bite; behind
// them a darker copy of each picture (colour x 0.8) is clipped by holes at
// 0.85 scale, so every bite shows a darker rim. A touch that begins on a food
// throws crumbs ("particle/biting.plist", removed once finished); the touch's
// end bites the first food under it. The node covers the window with its
// origin at (0, 0); its listener does not swallow.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefVector.h"
#include "engine/scene/Layer.h"

namespace engine {
class ClipNode;
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine

class EatSprite : public engine::Node {
  public:
    static EatSprite* create();

    static constexpr const char* kBrushFile = "home/brush.png";
    static constexpr const char* kCrumbsFile = "particle/biting.plist";
    static constexpr int kCrumbsZ = 15;
    static constexpr float kRimScale = 0.85f;
    static constexpr float kStencilThreshold = 0.05f;
    static constexpr float kCloneShade = 0.8f;
    /// Crumbs from a file that never stops emitting stop after this long.
    static constexpr float kCrumbsMaxSeconds = 1.0f;

    EatSprite() = default;
    ~EatSprite() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    /// Removes every bite: the whole food shows again.
    virtual void reset();
    virtual bool getEnable() { return m_enabled; }
    virtual void setEnable(bool enabled) { m_enabled = enabled; }
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual bool onTouchBegin(engine::Touch* touch, engine::Event* event);

    /// Appends a food picture, placed by the caller in this node's space.
    void addSprite(engine::Sprite* food);
    /// Makes the darker copies of the food added so far (call once, after).
    void CloneSprite();

    const engine::Vector<engine::Sprite*>& getFoodSprites() const { return m_foodSprites; }
    engine::Node* getFoodStencil() const { return m_foodStencil; }
    engine::Node* getCloneStencil() const { return m_cloneStencil; }
    engine::ClipNode* getCloneClip() const { return m_cloneClip; }

    /// Told at every touch that begins while enabled.
    std::function<void()> touchBeganCall;

  protected:
    /// The first food whose box holds the point (this node's space), or null.
    engine::Sprite* foodAt(const engine::Vec2& p) const;
    void throwCrumbs(const engine::Vec2& worldPoint);

    bool m_enabled = true;
    engine::Layer* m_foodStencil = nullptr;
    engine::Layer* m_cloneStencil = nullptr;
    engine::Vector<engine::Sprite*> m_foodSprites;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    engine::ClipNode* m_foodClip = nullptr;
    engine::ClipNode* m_cloneClip = nullptr;
    std::string m_crumbsFile = kCrumbsFile;
};
