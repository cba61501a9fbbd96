/*
 * Runs the washing step as a chain of callbacks. The end of the enter transition slides the bowl
 * in, and its arrival enables the faucet and fruit 1; a drop into the sink and a tap on the faucet
 * may then come in either order. m_washingFruit ties the two together: putInSink sets it,
 * startWash needs it, and onWashDone clears it. One timed sequence on the layer calls onDirtGone
 * and then onWashDone. The first finished wash enables fruit 0, the second prepares the next step.
 */
#include "juice/WashLayer.h"

#include "app/ActionHelper.h"
#include "app/AudioUtil.h"
#include "app/GameControl.h"
#include "app/VNVisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/FrameAnimate.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "juice/BowlFruits.h"
#include "juice/Fruit.h"
#include "juice/JuiceMakerScene.h"
#include "widgets/EventSprite.h"
#include "widgets/MyMoveSprite.h"
#include "widgets/VelaHelper.h"

using engine::Vec2;
using namespaceVN::VNVisibleRect;

WashLayer* WashLayer::create() {
    return engine::createObject<WashLayer>([](WashLayer* layer) { return layer->init(); });
}

WashLayer::~WashLayer() {
    // Balances the retain in startWash; the pointer is still null when no wash with water took
    // place.
    if (m_waterAnimation) m_waterAnimation->release();
    // The cache keys are read from the Fruit instance now, so it must still name the pictures this
    // layer loaded.
    Fruit* fruit = Fruit::getInstance();
    engine::TextureCache::getInstance().removeForKey(fruit->getClearPath());
    engine::TextureCache::getInstance().removeForKey(fruit->getDirtyPath());
}

bool WashLayer::init() {
    if (!engine::Layer::init() || !initBgSprite(kBackground)) return false;
    if (engine::Sprite* sink = VelaHelper::spriteCreateWithNoCache(kSink)) {
        VNVisibleRect::setPosition(sink, 594.5f, 318);
        sink->setName("sink");
        addChild(sink, 0);
        // The drop area is an inner part of the sink picture, 379 by 319 from its point (141,
        // 133). It is converted to world space, so the sink has to be placed and added first.
        // Without a sink the rectangle is left unset, which showBowl tests by its width.
        m_sinkRect = engine::Rect(sink->convertToWorldSpace(Vec2(141, 133)), engine::Size(379, 319));
    }
    m_faucet = EventSprite::create(kFaucet);
    if (m_faucet) {
        VNVisibleRect::setPosition(m_faucet, 619.5f, 516.5f);
        addChild(m_faucet, 5);
        m_faucet->touchEndedCall = [this](EventSprite*, int, engine::Touch*) { onFaucetTapped(); };
        // Stays off until onBowlArrived, so the water cannot be turned on before the fruits are
        // there.
        m_faucet->setEnable(false);
    }
    return true;
}

void WashLayer::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    showBowl();
}

void WashLayer::onExitTransitionDidStart() {
    BaseStepLayer::onExitTransitionDidStart();
    AudioUtil::getInstance()->stopEffectBySoundId(m_washSoundId);
}

void WashLayer::showBowl() {
    // Without the sink or the faucet nothing can be washed: the juice goes on.
    if (!m_faucet || m_sinkRect.size.width <= 0) {
        BowlFruits::offerNextAtOnce(m_faucet ? "no sink" : "no faucet");
        return;
    }
    Fruit* fruit = Fruit::getInstance();
    engine::Sprite* bowl = BowlFruits::show(this, fruit->getClearPath(), m_bowlFruits,
                                            [this](engine::Node* b) { onBowlArrived(b); });
    if (!bowl) {
        BowlFruits::offerNextAtOnce("no fruit to wash");
        return;
    }
    // The dirt is a child of its fruit, centred on it, so it spins and moves along with it. The
    // tag is how startWash finds it again.
    for (MyMoveSpace::MoveSprite* f : m_bowlFruits) {
        if (!f) continue;
        if (engine::Sprite* dirt = engine::Sprite::create(fruit->getDirtyPath())) {
            dirt->setPosition(VelaHelper::localCenter(f));
            f->addChild(dirt, 0, kDirtTag);
        }
    }
}

void WashLayer::onBowlArrived(engine::Node* bowl) {
    // Until the faucet is tapped, this callback only parks the fruit in the sink; onFaucetTapped
    // replaces it with one that washes too.
    BowlFruits::takeOut(this, bowl, m_bowlFruits, m_sinkRect,
                        [this](EventSprite* f, int, engine::Touch*) { putInSink(f); });
    // Fruit 0 gets its turn in onWashDone, when the sink is free again.
    if (m_bowlFruits[1]) m_bowlFruits[1]->setEnable(true);
    if (!m_faucet) return;
    m_faucet->setEnable(true);
    engine::Sprite* arrow = engine::Sprite::create(kArrow);
    if (!arrow) return;
    const engine::Size size = m_faucet->getContentSize();
    arrow->setAnchorPoint(Vec2(0, 0));
    arrow->setPosition(m_faucet->convertToWorldSpace(Vec2(0.65f * size.width, 0.65f * size.height)));
    addChild(arrow, 5, kArrowTag);
    // The two moves cancel out, so the arrow does not drift. Three nudges of 0.5 s and 0.8 s of
    // hiding make a round of 2.3 s.
    engine::FiniteTimeAction* nudge = engine::Sequence::create(engine::MoveBy::create(0.25f, Vec2(-7, -7)),
                                                               engine::MoveBy::create(0.25f, Vec2(7, 7)));
    arrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::Repeat::create(nudge, 3), engine::Hide::create(),
                                 engine::Delay::create(0.8f), engine::Show::create())));
}

void WashLayer::putInSink(EventSprite* fruit) {
    // A fruit in the sink takes no more touches, so it cannot be dragged off while it waits or is
    // being washed.
    fruit->setEnable(false);
    VNVisibleRect::setPosition(fruit, 552, 313);
    m_washingFruit = fruit;
}

void WashLayer::onFaucetTapped() {
    // Nothing enables the faucet again after this, so the water is added and the callbacks are
    // swapped only once.
    m_faucet->setEnable(false);
    removeChildByTag(kArrowTag);
    addWater();
    // With the water on, a drop must start the wash itself. The startWash after this loop serves a
    // fruit parked before the tap and returns at once when the sink is empty.
    for (MyMoveSpace::MoveSprite* f : m_bowlFruits) {
        if (!f) continue;
        f->touchEndedCall = [this](EventSprite* sprite, int, engine::Touch*) {
            putInSink(sprite);
            startWash();
        };
    }
    startWash();
}

void WashLayer::addWater() {
    m_water = engine::Sprite::create(kStillWater);
    if (m_water) {
        VNVisibleRect::setPosition(m_water, 594.5f, 318);
        m_water->setOpacity(0);
        addChild(m_water, 1);
        m_water->runAction(engine::FadeTo::create(0.5f, 255));
    }
    AudioUtil::getInstance()->playEffect("add water.mp3", false);
}

void WashLayer::startWash() {
    if (!m_washingFruit) return;
    // Without a water sprite only the moving water is left out; the wash itself goes on.
    if (m_water) {
        // Built at the first wash and kept with a retain: stopAllActions in onWashDone ends the
        // water's use of the action, and the second fruit runs the same one again.
        if (!m_waterAnimation) {
            engine::Vector<engine::SpriteFrame*> frames;
            for (const char* file : {kRunningWater1, kRunningWater2}) {
                engine::Texture* texture = VelaHelper::textureWithNoCache(file);
                if (!texture) continue;
                frames.pushBack(engine::SpriteFrame::createWithTexture(
                    texture, engine::Rect(Vec2::ZERO, texture->getContentSize())));
            }
            engine::FrameAnimation* animation =
                engine::FrameAnimation::create(frames, 0.5f, engine::FrameAnimation::kEndless);
            m_waterAnimation = animation ? engine::FrameAnimate::create(animation) : nullptr;
            if (m_waterAnimation) m_waterAnimation->retain();
        }
        if (m_waterAnimation) m_water->runAction(m_waterAnimation);
    }
    m_washSoundId = AudioUtil::getInstance()->playEffect("wash fruit.mp3", true);
    // This spin and the jiggle further down never end by themselves; onDirtGone stops both.
    m_washingFruit->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 90)));
    if (engine::Node* dirt = m_washingFruit->getChildByTag(kDirtTag))
        dirt->runAction(engine::FadeTo::create(kDirtFadeSeconds, 0));
    else
        engine::log("WashLayer: the fruit has no dirt picture; it is washed all the same");
    // The wash keeps its own time on the layer: a fruit without its dirt picture finishes too.
    runAction(engine::Sequence::create(
        engine::Delay::create(kDirtFadeSeconds), engine::CallBack::create([this] { onDirtGone(); }),
        engine::Delay::create(kAfterSparkleSeconds), engine::CallBack::create([this] { onWashDone(); })));
    // One jiggle takes 0.3 s and its offsets add up to zero (-5 + 10 - 10 + 5), so the fruit keeps
    // its place in the sink however often it repeats.
    m_washingFruit->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.05f, Vec2(-5, -5)), engine::MoveBy::create(0.1f, Vec2(10, 10)),
        engine::MoveBy::create(0.1f, Vec2(-10, -10)), engine::MoveBy::create(0.05f, Vec2(5, 5)))));
}

void WashLayer::onDirtGone() {
    if (!m_washingFruit) return;
    // Ends the motion only: m_washingFruit stays set, because onWashDone still needs it 0.8 s
    // later.
    m_washingFruit->stopAllActions();
    if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create(kSparkle)) {
        sparkle->setPosition(m_washingFruit->getPosition());
        sparkle->setAutoRemoveOnFinish(true);
        addChild(sparkle, 2);
    }
}

void WashLayer::onWashDone() {
    AudioUtil::getInstance()->stopEffectBySoundId(m_washSoundId);
    // Forgets the finished sound, so that onExitTransitionDidStart does not stop an old id.
    m_washSoundId = AudioUtil::kNoSound;
    if (m_water) {
        // Stopping the animation does not choose a picture, so the still water is set explicitly
        // for the time until the next wash.
        m_water->stopAllActions();
        if (engine::SpriteFrame* still = engine::SpriteFrame::create(kStillWater)) m_water->setFrame(still);
    }
    ++m_washedCount;
    if (m_washedCount == 1 && m_bowlFruits[0]) m_bowlFruits[0]->setEnable(true);
    if (m_washedCount == 2) washAllEndToNextStep(0);
    AudioUtil::getInstance()->playEffect("star effect.mp3", false);
    // The fruit is removed once it has slid out: nothing may point at it then.
    EventSprite* leaving = m_washingFruit;
    m_washingFruit = nullptr;
    for (MyMoveSpace::MoveSprite*& f : m_bowlFruits)
        if (f == leaving) f = nullptr;
    ActionHelper::hide(leaving, ActionHelper::kRight, nullptr);
}

void WashLayer::washAllEndToNextStep(float) {
    BowlFruits::prepareNextStep();
}
