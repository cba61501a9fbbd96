/*
 * Lets the user bite holes into food sprites by touch. Two inverted clip nodes lie over each
 * other, the food above and tinted copies below, each with its own stencil of brush marks. A touch
 * that begins on food throws crumbs, and its end stamps one mark into each stencil. Add the food
 * with addSprite before calling CloneSprite, which copies what is there at that moment. Touches
 * are heard from the end of the enter transition to the start of the exit transition.
 */
#include "widgets/EatSprite.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/render/ClipNode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "widgets/BoundedParticles.h"

EatSprite* EatSprite::create() {
    return engine::createObject<EatSprite>([](EatSprite* s) { return s->init(); });
}

EatSprite::~EatSprite() {
    if (m_touchListener) {
        // The listener's callbacks hold a bare pointer to this object, so it is taken off the
        // dispatcher before the retained reference is given up.
        engine::EventDispatcher::instance().removeListener(m_touchListener);
        m_touchListener->release();
    }
}

bool EatSprite::init() {
    if (!Node::init()) return false;
    setContentSize(engine::Director::instance().getWindowSize());
    setAnchorPoint(engine::Vec2::ZERO);
    setPosition(0, 0);
    auto clip = [this](engine::Layer*& stencil, engine::ClipNode*& node, int z) {
        stencil = engine::Layer::create();
        node = engine::ClipNode::create(stencil);
        // Inverted, a clip node hides its content where the stencil is painted, so an empty
        // stencil shows the food whole and each brush mark cuts a hole.
        node->setInverted(true);
        node->setAlphaThreshold(kStencilThreshold);
        addChild(node, z);
    };
    // The food is at z 1 and the copies at z 0, so a copy shows only through a hole in the food.
    clip(m_foodStencil, m_foodClip, 1);
    clip(m_cloneStencil, m_cloneClip, 0);
    return true;
}

void EatSprite::addSprite(engine::Sprite* food) {
    if (!food) return;
    m_foodSprites.pushBack(food);
    m_foodClip->addChild(food);
}

void EatSprite::CloneSprite() {
    // Each call adds a further set of copies; earlier ones are not removed.
    for (engine::Sprite* food : m_foodSprites) {
        engine::Sprite* copy = engine::Sprite::createWithFrame(food->frame());
        if (!copy) continue;
        copy->setAnchorPoint(food->getAnchorPoint());
        copy->setPosition(food->getPosition());
        copy->setRotation(food->getRotation());
        copy->setScale(food->getScale());
        const engine::Color3& c = food->getColor();
        // Each channel is the food's own colour times kCloneShade, cut to a whole number, so a
        // tinted food gets a copy in a matching tint.
        copy->setColor(engine::Color3{uint8_t(c.r * kCloneShade), uint8_t(c.g * kCloneShade),
                                      uint8_t(c.b * kCloneShade)});
        m_cloneClip->addChild(copy);
    }
}

void EatSprite::reset() {
    // Dropping the brush marks makes food and copies whole again; the sprites themselves stay.
    m_foodStencil->removeAllChildren();
    m_cloneStencil->removeAllChildren();
}

void EatSprite::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    auto& dispatcher = engine::EventDispatcher::instance();
    if (!m_touchListener) {
        m_touchListener = engine::EventListenerTouchOneByOne::create();
        m_touchListener->retain();
        m_touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
            return onTouchBegin(t, e);
        };
        m_touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    }
    // Removing before adding keeps the listener registered once, even if this runs again without
    // an exit between.
    dispatcher.removeListener(m_touchListener);
    dispatcher.addListener(m_touchListener, this);
}

void EatSprite::onExitTransitionDidStart() {
    if (m_touchListener) engine::EventDispatcher::instance().removeListener(m_touchListener);
    Node::onExitTransitionDidStart();
}

engine::Sprite* EatSprite::foodAt(const engine::Vec2& p) const {
    // Where foods overlap, the one added first is found. The test uses the bounding box, so
    // transparent corners count as food.
    for (engine::Sprite* food : m_foodSprites)
        if (food->getBoundingBox().containsPoint(p)) return food;
    return nullptr;
}

bool EatSprite::onTouchBegin(engine::Touch* touch, engine::Event*) {
    if (!m_enabled) return false;
    // Told before the food test, so a touch that misses the food is reported too.
    if (touchBeganCall) touchBeganCall();
    // A touch refused here is not followed by onTouchEnded, so a bite has to begin on food.
    if (!foodAt(convertToNodeSpace(touch->getLocation()))) return false;
    throwCrumbs(touch->getLocation());
    return true;
}

void EatSprite::throwCrumbs(const engine::Vec2& worldPoint) {
    engine::Node* parent = getParent();
    engine::ParticleSystem* crumbs = parent ? engine::ParticleSystem::create(m_crumbsFile) : nullptr;
    if (!crumbs) return;
    // One burst per touch, bounded even when its file never stops emitting.
    BoundedParticles::bound(crumbs, kCrumbsMaxSeconds);
    // The crumbs are added to the parent, outside both clip nodes, so the holes do not cut them;
    // their position must therefore be in the parent's space.
    crumbs->setPosition(parent->convertToNodeSpace(worldPoint));
    parent->addChild(crumbs, kCrumbsZ);
}

void EatSprite::onTouchEnded(engine::Touch* touch, engine::Event*) {
    engine::Vec2 p = convertToNodeSpace(touch->getLocation());
    // Tested again because the finger may have slid off the food since the touch began.
    if (!foodAt(p)) return;
    engine::Sprite* hole = engine::Sprite::create(kBrushFile);
    engine::Sprite* rim = engine::Sprite::create(kBrushFile);
    // Both marks must exist before either is added, so the two layers are bitten together or not
    // at all.
    if (!hole || !rim) return;
    hole->setPosition(p);
    m_foodStencil->addChild(hole);
    rim->setPosition(p);
    m_cloneStencil->addChild(rim);
    // Only the mark in the lower layer is scaled: its hole shares the centre of the food's hole
    // and is kRimScale times its size.
    rim->setScale(kRimScale);
}
