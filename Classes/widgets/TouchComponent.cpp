/*
 * Routes the four phases of a touch from a listener to virtual handlers that subclasses override.
 * PXComponent::onEnter calls createLis once eventNode exists, then retains what it returns.
 */
#include "widgets/TouchComponent.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"

DynClassInfo TouchComponent::_classInfo("TouchComponent", &TouchComponent::createObject);

TouchComponent* TouchComponent::create() {
    return engine::createObject<TouchComponent>([](TouchComponent* c) { return c->init(); });
}

// The point is taken into the node's own space first, so the node's position, scale and rotation
// are accounted for in the plain rectangle test.
bool TouchComponent::isPointInNode(engine::Node* node, const engine::Vec2& worldPoint) {
    if (!node) return false;
    engine::Vec2 p = node->convertToNodeSpace(worldPoint);
    const engine::Size& s = node->getContentSize();
    return engine::Rect(0, 0, s.width, s.height).containsPoint(p);
}

void TouchComponent::onAdd() {
    PXComponent::onAdd();
}

engine::EventListener* TouchComponent::createLis() {
    auto* lis = engine::EventListenerTouchOneByOne::create();
    if (!lis) return nullptr;
    lis->setSwallowTouches(false);
    // The callbacks hold a bare pointer to this component, so the listener must leave the
    // dispatcher before the component dies; the base destructor sees to that.
    lis->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return touchBeganLis(t, e); };
    lis->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { touchMoveLis(t, e); };
    lis->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { touchEndLis(t, e); };
    lis->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { touchCanceLis(t, e); };
    dispatcher->addListener(lis, eventNode);
    return lis;
}

// Asked by the base touchBeganLis; a subclass that replaces that handler has to do its own test.
bool TouchComponent::isCotain(engine::Touch*) {
    return true;
}

bool TouchComponent::touchBeganLis(engine::Touch* touch, engine::Event*) {
    return isCotain(touch);
}

void TouchComponent::touchMoveLis(engine::Touch*, engine::Event*) {}

void TouchComponent::touchEndLis(engine::Touch*, engine::Event*) {}

void TouchComponent::touchCanceLis(engine::Touch*, engine::Event*) {}

void TouchComponent::report(TouchType phase) {
    if (touchCall) touchCall(getOwner(), this, phase);
}
