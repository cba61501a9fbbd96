#pragma once
// A component with a one-by-one touch listener that does not swallow,
// ranked just above its owner. The base takes every touch and reports none;
// subclasses replace the four phase handlers and report through touchCall.

#include <functional>

#include "engine/base/Vec2.h"
#include "widgets/PXComponent.h"

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine

/// The phase handed to touchCall.
enum TouchType { TOUCH_ENDED = 0, TOUCH_BEGAN = 1, TOUCH_MOVED = 2, TOUCH_CANCELLED = 3 };

class TouchComponent : public PXComponent {
  public:
    using TouchCall = std::function<void(engine::Node* owner, TouchComponent* component, TouchType phase)>;

    static TouchComponent* create();
    static DynObject* createObject() { return create(); }
    static DynClassInfo _classInfo;

    /// False for a null node; else whether the world point lies inside
    /// (0, 0, content width, content height) of the node.
    static bool isPointInNode(engine::Node* node, const engine::Vec2& worldPoint);

    DynClassInfo* getClassInfo() override { return &_classInfo; }
    void onAdd() override;
    engine::EventListener* createLis() override;

    virtual bool isCotain(engine::Touch* touch);
    virtual bool touchBeganLis(engine::Touch* touch, engine::Event* event);
    virtual void touchMoveLis(engine::Touch* touch, engine::Event* event);
    virtual void touchEndLis(engine::Touch* touch, engine::Event* event);
    virtual void touchCanceLis(engine::Touch* touch, engine::Event* event);

    TouchCall touchCall;

  protected:
    /// touchCall(owner, this, phase) when it is set.
    void report(TouchType phase);
};
