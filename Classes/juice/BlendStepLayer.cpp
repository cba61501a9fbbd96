/*
 * Runs the blending as a chain of steps, each started by the end of the one before. Once the scene
 * has finished entering, showBowl() brings in the fruit; dropping it puts fruit in the jar and
 * sets out the glass, which arms the switch. The switch fills the jar, jarFull() pauses and calls
 * fallJuice(), and the filled glass leads to glassFull(), which unlocks the next fruit and shows
 * the next button. Where a needed picture is missing, offerNextAtOnce() jumps to glassFull(), so
 * the player is not stuck. The sprite members double as state: a null one means its step has not
 * come, is over or could not be built.
 */
#include "juice/BlendStepLayer.h"

#include "app/ActionHelper.h"
#include "app/AudioUtil.h"
#include "app/BaseScene.h"
#include "app/GameControl.h"
#include "app/VNVisibleRect.h"
#include "dish/LastDecoration.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "juice/CreateRepairThing.h"
#include "juice/Fruit.h"
#include "juice/JuiceDecoration.h"
#include "juice/RepairReader.h"
#include "juice/RepairStepLayer.h"
#include "widgets/EventSprite.h"
#include "widgets/MyButton.h"
#include "widgets/MyMoveSprite.h"
#include "widgets/ShadeSprite.h"
#include "widgets/VelaHelper.h"

using engine::Vec2;
using namespaceVN::VNVisibleRect;

namespace {
/// The node at the design point, added to the parent at z; the node is returned.
template <class T>
T* place(engine::Node* parent, T* node, float x, float y, int z) {
    // Null passes straight through, so a create call can be nested here and a failed picture shows
    // up as a null result.
    if (!node) return nullptr;
    VNVisibleRect::setPosition(node, x, y);
    parent->addChild(node, z);
    return node;
}

// The juicer, the fruit in its jar and both jar liquids share this point, so their pictures line
// up.
constexpr float kJuicerX = 468;
constexpr float kJuicerY = 363;
}  // namespace

BlendStepLayer* BlendStepLayer::create() {
    return engine::createObject<BlendStepLayer>([](BlendStepLayer* layer) { return layer->init(); });
}

std::vector<BlendStepLayer::RepairedPart> BlendStepLayer::repairedParts(int kind) {
    std::vector<RepairedPart> parts;
    // One kind can stand for several types, and one type for several pictures. Files and points
    // are matched by index; a file without a point is put at (0, 0).
    for (thing_type type : CreateRepairThing::toTypes({kind})) {
        const RepairReader* reader = RepairReader::getInstance();
        const std::vector<std::string> files = reader->getEndFilePath(type);
        const std::vector<Vec2> points = reader->getEndPositions(type);
        for (size_t i = 0; i < files.size(); ++i)
            parts.push_back({files[i], i < points.size() ? points[i] : Vec2()});
    }
    return parts;
}

engine::Sprite* BlendStepLayer::tinted(const std::string& file) {
    // The final table's eat screen colours its juice through the same helper, so the juice made
    // here and the juice drunk there match.
    return LastDecoration::juicePicture(file, true);
}

bool BlendStepLayer::init() {
    if (!engine::Layer::init()) return false;
    m_bgSprite = RepairStepLayer::addJuicerRoom(this);
    // The z values leave room for what comes later: the fruit goes in at 1, between the back
    // liquid at 0 and the front liquid at 2, and the tap and switch at 3 stay over them all.
    place(this, VelaHelper::spriteCreateWithNoCache(kJuicer), kJuicerX, kJuicerY, 0);
    for (const RepairedPart& part : repairedParts(kTubeKind))
        place(this, engine::Sprite::create(part.file), part.position.x, part.position.y, 2);
    for (const RepairedPart& part : repairedParts(kTapKind))
        place(this, engine::Sprite::create(part.file), part.position.x, part.position.y, 3);

    m_switch = place(this, EventSprite::create(kSwitchOff), 474.5f, 413, 3);
    if (!m_switch) return true;  // nothing to switch on: next is offered on entry
    m_switch->touchEndedCall = [this](EventSprite* sprite, int tag, engine::Touch* touch) {
        touchEndSiwtch(sprite, tag, touch);
    };
    return true;
}

void BlendStepLayer::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    // init() lets a missing switch pass and it is dealt with here, because glassFull() needs the
    // current scene to show its next button.
    if (!m_switch) {
        offerNextAtOnce("no switch");
        return;
    }
    showBowl();
}

void BlendStepLayer::offerNextAtOnce(const char* why) {
    // The juice cannot be blended on screen: it counts as made and goes on.
    engine::log("BlendStepLayer: %s; next is offered at once", why);
    glassFull();
}

void BlendStepLayer::showBowl() {
    MyMoveSpace::MoveSprite* bowl = MyMoveSpace::MoveSprite::createWithNoCache(kBowl);
    if (!bowl) {
        offerNextAtOnce("no bowl");
        return;
    }
    bowl->setName("glass_bowl");
    // dropBowl() does not look at where the bowl was let go; the drop test rests on this move type
    // and the rectangle set below.
    bowl->setMoveType(MyMoveSpace::kMoveDropInRect);
    bowl->setRect(VNVisibleRect::getRealRect(362, 497, 236, 143));
    bowl->touchEndedCall = [this](EventSprite* sprite, int, engine::Touch*) { dropBowl(sprite); };
    addChild(bowl, 0);
    const Vec2 centre = VelaHelper::localCenter(bowl);
    if (engine::Sprite* fruit = VelaHelper::spriteCreateWithNoCache(Fruit::getInstance()->getInbowlPath())) {
        fruit->setPosition(centre);
        bowl->addChild(fruit, 0, 1);
    }
    if (engine::Sprite* front = VelaHelper::spriteCreateWithNoCache(kBowlFront)) {
        front->setPosition(centre);
        bowl->addChild(front);
    }
    ActionHelper::show(bowl, VNVisibleRect::getRealPoint(192.5f, 171.5f), ActionHelper::kLeft, [this, bowl] {
        // Saved on arrival, so the stored place is the bowl's resting point and not one on its way
        // in. The hand comes only now too, since it starts from that point.
        bowl->savePosition();
        m_handHint = VelaHelper::spriteCreateWithNoCache(kHand);
        if (!m_handHint) return;
        addChild(m_handHint, 10);
        ActionHelper::runMoveHideAction(m_handHint, bowl->getPosition(),
                                        VNVisibleRect::getRealPoint(473, 526), kHandSeconds);
    });
}

void BlendStepLayer::dropBowl(EventSprite* bowl) {
    // The bowl is inside its own touch handling: it stays alive to the frame's end.
    bowl->retain();
    bowl->removeFromParent();
    bowl->autorelease();
    // The hint may be missing, when its picture failed to load; the pointer is cleared so that
    // nothing uses the removed sprite.
    if (m_handHint) {
        m_handHint->removeFromParent();
        m_handHint = nullptr;
    }
    const std::string inJar = Fruit::getInstance()->getInTubePath();
    m_fruitInJar = ShadeSprite::create(inJar, inJar, Vec2(), Vec2(), SHADE_DRAIN);
    if (m_fruitInJar) {
        // Distance and speed only prepare the drain; touchEndSiwtch() sets it going with
        // resumAction().
        m_fruitInJar->setDistance(kFruitDrain);
        m_fruitInJar->setSpeed(kFruitSpeed);
        place(this, m_fruitInJar, kJuicerX, kJuicerY, 1);
    }
    showCup();
    AudioUtil::getInstance()->playEffect(kAddSound, false);
}

void BlendStepLayer::showCup() {
    engine::Sprite* glass = place(this, VelaHelper::spriteCreateWithNoCache(kGlass), 470, 172, 1);
    m_pourStream = place(this, tinted(kPourStream), 471, 222.5f, 1);
    // Made now but kept hidden until fallJuice() starts to pour.
    if (m_pourStream) m_pourStream->setVisible(false);

    engine::Sprite* source = tinted(kGlassJuice);
    engine::Sprite* mask = engine::Sprite::create(kGlassJuice);
    if (source && mask) {
        // The juice hangs from its top edge, 40 above the mask's lower edge, and fills the glass
        // by rising kGlassRise behind the mask. Source and mask are two sprites because one moves
        // while the other stays.
        source->setAnchorPoint(Vec2(0, 1));
        source->setPosition(0, 40);
        mask->setAnchorPoint(Vec2(0, 0));
        m_cupJuice = ShadeSprite::create(source, mask, SHADE_FILL);
    }
    if (m_cupJuice) {
        m_cupJuice->setDistance(kGlassRise);
        m_cupJuice->setSpeed(kGlassSpeed);
        place(this, m_cupJuice, 470, 174, 1);
    } else {
        offerNextAtOnce("no juice for the glass");
    }

    if (glass) {
        // Hidden through the delay; otherwise the glass would stand at its final place before
        // sliding in to it.
        glass->setVisible(false);
        engine::Sprite* front = engine::Sprite::create(kGlassFront);
        if (front) {
            front->setPosition(VelaHelper::localCenter(glass));
            glass->addChild(front);
        }
        auto slideIn = [this, glass, front] {
            glass->setVisible(true);
            ActionHelper::show(glass, glass->getPosition(), ActionHelper::kRight, [this, glass, front] {
                if (!front) return;
                // The front leaves the glass for the layer, so it covers the rising juice.
                front->retain();
                front->removeFromParent();
                front->setPosition(glass->getPosition());
                addChild(front, 3);
                front->release();
            });
        };
        glass->runAction(
            engine::Sequence::create(engine::Delay::create(kGlassDelay), engine::CallBack::create(slideIn)));
    }

    m_switchArrow = engine::Sprite::create(kArrow);
    if (m_switchArrow && m_switch) {
        const engine::Size size = m_switch->getContentSize();
        m_switchArrow->setAnchorPoint(Vec2(0, 0));
        // The point lies 65% across and up the switch, so a 100 by 80 switch gives (65, 52) in its
        // own space. Going through world space turns that into this layer's coordinates. The nudge
        // below moves 7 out and 7 back, so the arrow does not drift.
        m_switchArrow->setPosition(
            convertToNodeSpace(m_switch->convertToWorldSpace(Vec2(0.65f * size.width, 0.65f * size.height))));
        addChild(m_switchArrow, 20);
        m_switchArrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(0.25f, Vec2(-7, -7)), engine::MoveBy::create(0.25f, Vec2(7, 7)))));
    }
}

ShadeSprite* BlendStepLayer::makeJarLiquid(engine::Sprite* source, engine::Sprite* mask, int z) {
    if (!source || !mask) return nullptr;
    source->setAnchorPoint(Vec2(0, 1));
    source->setPosition(18, 446);
    mask->setAnchorPoint(Vec2(0, 0));
    ShadeSprite* liquid = ShadeSprite::create(source, mask, SHADE_FILL);
    if (!liquid) return nullptr;
    liquid->setDistance(kJarRise);
    liquid->setSpeed(kJarSpeed);
    // Starts almost invisible; touchEndSiwtch() fades this same source sprite up to 255 while the
    // liquid rises.
    liquid->getSrcSprite()->setOpacity(1);
    return place(this, liquid, kJuicerX, kJuicerY, z);
}

void BlendStepLayer::touchEndSiwtch(EventSprite*, int, engine::Touch*) {
    // m_cupJuice exists only after the bowl was dropped, so an earlier tap does nothing. Switching
    // the sprite off next keeps a second tap from building another pair of liquids.
    if (!m_cupJuice || !m_switch) return;
    m_switch->setEnable(false);
    if (m_switchArrow) {
        m_switchArrow->removeFromParent();
        m_switchArrow = nullptr;
    }
    m_switch->setTexture(kSwitchOn);

    // Orange has juice pictures of its own and they are used untinted; the other fruits share one
    // set coloured by tinted().
    const bool orange = Fruit::getInstance()->getFruitName() == "orange";
    auto juicePicture = [orange](const char* orangeFile, const char* otherFile) {
        return orange ? VelaHelper::spriteCreateWithNoCache(orangeFile) : tinted(otherFile);
    };
    std::vector<RepairedPart> tap = repairedParts(kTapKind);
    m_jarJuice = makeJarLiquid(juicePicture(kOrangeJuice, kJuice),
                               tap.empty() ? nullptr : engine::Sprite::create(tap[0].file), 0);
    m_jarJuiceCover =
        makeJarLiquid(juicePicture(kOrangeJuiceCover, kJuiceCover), engine::Sprite::create(kCoverMask), 2);

    if (m_jarJuice) m_jarJuice->resumAction();
    if (m_jarJuiceCover) {
        // Only the cover reports the end, so jarFull() runs once although two liquids rise. The
        // call is set before the liquid is resumed, so the end cannot be missed.
        m_jarJuiceCover->endCall = [this](ShadeSprite*) { jarFull(); };
        m_jarJuiceCover->resumAction();
    } else {
        // Without the juice's top layer the jar is full on time all the same.
        runAction(engine::Sequence::create(engine::Delay::create(kBlendSeconds),
                                           engine::CallBack::create([this] { jarFull(); })));
    }
    if (m_fruitInJar) {
        m_fruitInJar->endCall = [this](ShadeSprite* liquid) {
            // The liquid is still in its own end handling: it stays alive to the frame's end.
            m_fruitInJar = nullptr;
            liquid->retain();
            liquid->removeFromParent();
            liquid->autorelease();
        };
        m_fruitInJar->resumAction();
    }
    for (ShadeSprite* liquid : {m_jarJuiceCover, m_jarJuice})
        if (liquid) liquid->getSrcSprite()->runAction(engine::FadeTo::create(kBlendSeconds, 255));
    if (m_fruitInJar) m_fruitInJar->getSrcSprite()->runAction(engine::FadeTo::create(kBlendSeconds, 20));
    AudioUtil::getInstance()->playEffect(kBlendSound, false);
}

void BlendStepLayer::jarFull() {
    // Reached only by way of touchEndSiwtch(), which has checked m_switch. The switch looks off
    // again but stays disabled.
    m_switch->setTexture(kSwitchOff);
    // The touch of the switch tap is long gone by now: the pour gets none.
    const int tag = m_switch->getTag();
    runAction(engine::Sequence::create(
        engine::Delay::create(kPauseSeconds),
        engine::CallBack::create([this, tag] { fallJuice(m_switch, tag, nullptr); })));
}

void BlendStepLayer::fallJuice(EventSprite*, int, engine::Touch*) {
    if (!m_cupJuice) return;
    m_switch->setEnable(false);
    if (m_pourStream) m_pourStream->setVisible(true);
    m_cupJuice->endCall = [this](ShadeSprite*) { glassFull(); };
    m_cupJuice->resumAction();
    for (ShadeSprite* liquid : {m_jarJuiceCover, m_jarJuice})
        if (liquid)
            liquid->getSrcSprite()->runAction(engine::Sequence::create(
                engine::MoveBy::create(kPourSeconds, Vec2(0, -kJarRise)), engine::RemoveSelf::create()));
    // The stop must come before the pour sound, or it would silence that as well.
    AudioUtil::getInstance()->stopAllEffect();
    AudioUtil::getInstance()->playEffect(kPourSound, false);
}

void BlendStepLayer::glassFull() {
    if (m_pourStream) m_pourStream->setVisible(false);
    // Both the finished pour and offerNextAtOnce() end here; the flag lets the unlock happen once
    // however often this is called. It comes before the scene check, so the juice counts even
    // without a scene.
    if (!m_juiceCounted) {
        m_juiceCounted = true;
        Fruit::getInstance()->unLockNextCurrent();
    }
    BaseScene* scene = GameControl::getInstance()->getCurentScene();
    if (!scene) return;
    scene->showNextButton(true);
    if (EventSprite* next = scene->getNextButton())
        next->touchEndedCall = [this](EventSprite* sprite, int tag, engine::Touch* touch) {
            nextClick(sprite, tag, touch);
        };
}

void BlendStepLayer::nextClick(EventSprite*, int, engine::Touch*) {
    AudioUtil::getInstance()->playEffect(kNextSound, false);
    // Built first, so that on failure this screen and its listeners are untouched and next can be
    // tapped again.
    engine::Scene* decoration = JuiceDecoration::createScene();
    if (!decoration) {
        engine::log("BlendStepLayer: the juice decoration screen cannot be built");
        return;
    }
    // The unlock is on disk before the scene goes, whatever happens to the process after.
    engine::Settings::getInstance().flush();
    // With true the children's listeners go as well, so no touch on this layer's sprites can start
    // a step while the scenes change.
    engine::Director::instance().getEventDispatcher().removeEventListenersForTarget(this, true);
    engine::Director::instance().replaceScene(decoration);
}
