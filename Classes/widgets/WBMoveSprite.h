#pragma once
// A picture dragged with one finger: it follows the touch's movement, may be
// held inside a limit rectangle (parent space, tested on its position), glides
// back in 0.3 s to a remembered design point when released, and reports the
// three touch phases with its tag to an owner. Its swallowing touch listener
// is registered with the sprite's scene-graph priority.

#include <functional>
#include <string>

#include "engine/base/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

class onTouchListener;

namespace wbSprite {

class MoveSprite : public engine::Sprite {
  public:
    using BounceBackCallback = std::function<void(MoveSprite* sprite)>;

    /// Null when the picture cannot be loaded.
    static MoveSprite* create(const std::string& path);
    static MoveSprite* create(const std::string& path, const engine::Rect& limit);

    MoveSprite() = default;
    ~MoveSprite() override;

    virtual bool initWithFile(const std::string& path);
    virtual bool initWithFile(const std::string& path, const engine::Rect& limit);
    void onEnter() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    /// Release and cancel alike.
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    /// The glide-back point := the position less the screen-fit offset.
    void savePosition();
    const engine::Vec2& getSavedPosition() const { return savedPosition; }
    void setEnable(bool on) { enable = on; }
    bool isEnable() const { return enable; }
    void setDoMoved(bool on) { doMoved = on; }
    void setDoEnded(bool on) { doEnded = on; }
    void setTouchEnabled(bool on) { touchEnabled = on; }
    void setTouchListener(onTouchListener* owner) { touchListener = owner; }
    void setBounceBackListener(BounceBackCallback callback) { bounceBackListener = std::move(callback); }

    static constexpr float kGlideSeconds = 0.3f;

  protected:
    void finishBounceBack();

    engine::Rect limitRect;
    bool hasLimitRect = false;
    engine::Vec2 savedPosition;
    bool enable = true;
    bool doMoved = true;
    bool doEnded = true;
    bool touchEnabled = true;
    onTouchListener* touchListener = nullptr;
    BounceBackCallback bounceBackListener;

  private:
    engine::EventListenerTouchOneByOne* m_listener = nullptr;
};

}  // namespace wbSprite
