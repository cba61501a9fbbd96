#pragma once
// A picture with its own one-by-one touch listener that reports each touch to
// up to four callbacks (began, moved, ended inside, ended outside or
// cancelled) with the sprite and its tag. Owners set the callbacks; subclasses
// replace the four virtual touch handlers and may call these.
//
// The listener is made at the end of the first enter transition, registered
// with the sprite's scene-graph priority after every enter, and taken out of
// the dispatcher at the start of every exit transition.

#include <functional>
#include <string>

#include "app/SlideTouchable.h"
#include "engine/render/Sprite.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class SpriteFrame;
class Texture;
class Touch;
}  // namespace engine

class EventSprite : public engine::Sprite, public SlideTouchable {
  public:
    using BeganCall = std::function<bool(EventSprite* sprite, int tag, engine::Touch* touch)>;
    using TouchCall = std::function<void(EventSprite* sprite, int tag, engine::Touch* touch)>;

    /// The picture through the texture cache; null when it cannot be loaded.
    static EventSprite* create(const std::string& path);
    /// The picture decoded into a texture of its own, outside the cache.
    static EventSprite* createWithNoCache(const std::string& path);
    static EventSprite* createWithTex(engine::Texture* texture);
    static EventSprite* createWithSpriteFrame(engine::SpriteFrame* frame);

    EventSprite() = default;
    ~EventSprite() override;

    bool initWithFile(const std::string& path);
    bool initWithNoCache(const std::string& path);
    bool initWithTex(engine::Texture* texture);
    bool initWithSpriteFrame(engine::SpriteFrame* frame);

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    /// Enables or disables the listener; a disabled sprite receives no touch.
    virtual void setEnable(bool enabled);
    /// Whether moves are reported (false here; the draggable picture says).
    virtual bool isRequsetMove();
    /// Nothing here; the draggable picture remembers its fly-back place.
    virtual void savePosition();
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancle(engine::Touch* touch, engine::Event* event);

    void setSwallowTouches(bool swallow);
    /// The listener's enabled state; false while there is no listener.
    bool isEnable() const;
    /// While on, moves are not reported; every end and cancel clears it.
    void setLockMove(bool lock) { m_lockMove = lock; }
    /// The touch lies in (0, 0, content width, content height) of this sprite.
    bool isContain(engine::Touch* touch) const;

    /// Takes the listener out of the dispatcher (the sprite keeps it).
    void removeListener() override;
    /// Registers the listener again with the sprite's scene-graph priority.
    void reAddListner() override;
    /// Registers the listener again with a fixed priority.
    void setTouchProtity(int priority);

    BeganCall touchBeganCall;
    TouchCall touchMovedCall;
    TouchCall touchEndedCall;
    TouchCall touchEndedOutCall;

  protected:
    /// The create() idiom for this class and its subclasses.
    template <class T, class Init>
    static T* make(Init&& init) {
        return engine::createObject<T>(init);
    }

    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    bool m_swallow = false;
    bool m_enabled = true;
    bool m_lockMove = false;
};
