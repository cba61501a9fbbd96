/*
 * Lets the player drag fruits from the bowl onto a board and cut them by letting go of the knife
 * over them. The work starts after the enter transition: the knife comes first, then the bowl,
 * whose arrival enables the first fruit. m_boardFruit links the two kinds of drag: dropping a
 * fruit sets it, and the knife does nothing while it is null. When the second fruit is cut, the
 * next step is prepared through BowlFruits.
 */
#include "juice/CutStepLayer.h"

#include "app/ActionHelper.h"
#include "app/AudioUtil.h"
#include "app/VNVisibleRect.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "juice/Fruit.h"
#include "widgets/EventSprite.h"
#include "widgets/MyMoveSprite.h"
#include "widgets/VelaHelper.h"

using engine::Vec2;
using namespaceVN::VNVisibleRect;

CutStepLayer* CutStepLayer::create() {
    return engine::createObject<CutStepLayer>([](CutStepLayer* layer) { return layer->init(); });
}

CutStepLayer::CutStepLayer() : m_cutPaths(Fruit::getInstance()->getCutPath()) {}

CutStepLayer::~CutStepLayer() {
    // Drops the cut pictures from the texture cache when the screen goes, as they are of use only
    // for this fruit's cutting.
    for (const std::string& picture : m_cutPaths) engine::TextureCache::getInstance().removeForKey(picture);
}

bool CutStepLayer::init() {
    if (!engine::Layer::init() || !initBgSprite(kBackground)) return false;
    if (engine::Sprite* board = VelaHelper::spriteCreateWithNoCache(kBoard)) {
        VNVisibleRect::setPosition(board, 597, 338);
        board->setName("board");
        addChild(board, 0);
        // Measured after the board is placed and added, since the conversion to screen coordinates
        // depends on both. Without a board the rect keeps no width, which
        // onEnterTransitionDidFinish tests. It serves as the knife's fence and as the fruits' drop
        // area.
        m_boardRect = engine::Rect(board->convertToWorldSpace(Vec2(87, 77)), engine::Size(488, 322));
    }
    return true;
}

void CutStepLayer::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    showKnife();
    // Without the board or the knife nothing can be cut: the juice goes on.
    if (!m_knife || m_boardRect.size.width <= 0) {
        BowlFruits::offerNextAtOnce(m_knife ? "no board" : "no knife");
        return;
    }
    showBowl();
}

void CutStepLayer::showKnife() {
    m_knife = MyMoveSpace::MoveSprite::create(kKnife);
    if (!m_knife) return;
    m_knife->setName("knife");
    m_knife->setRect(m_boardRect);
    m_knife->setMoveType(MyMoveSpace::kMoveFenced);
    m_knife->touchBeganCall = [this](EventSprite*, int, engine::Touch*) { return onKnifePicked(); };
    m_knife->setAnchorPoint(Vec2(0.5f, 0.4f));
    // The point that onKnifeReleased tests against the fruit; it is set apart from the anchor, so
    // changing it shifts where a cut counts.
    m_knife->setTargetAnPoint(Vec2(0.5f, 0.57f));
    m_knife->touchEndedCall = [this](EventSprite*, int, engine::Touch*) { onKnifeReleased(); };
    ActionHelper::show(m_knife, VNVisibleRect::getRealPoint(825, 315), ActionHelper::kRight, nullptr);
    addChild(m_knife, kKnifeZOrder);
}

void CutStepLayer::showBowl() {
    if (m_cutPaths.empty()) {
        BowlFruits::offerNextAtOnce("no cut pictures");
        return;
    }
    // Picture 0 is the uncut fruit, shown for both fruits in the bowl.
    if (!BowlFruits::show(this, m_cutPaths[0], m_bowlFruits,
                          [this](engine::Node* bowl) { onBowlShown(bowl); }))
        BowlFruits::offerNextAtOnce("no fruit to cut");
}

void CutStepLayer::onBowlShown(engine::Node* bowl) {
    BowlFruits::takeOut(this, bowl, m_bowlFruits, m_boardRect,
                        [this](EventSprite* fruit, int, engine::Touch*) { onFruitOnBoard(fruit); });
    // Only the lower fruit can be dragged at first; the upper one waits until this one is cut, so
    // the board holds one fruit at a time.
    if (m_bowlFruits[1]) m_bowlFruits[1]->setEnable(true);
}

void CutStepLayer::onFruitOnBoard(EventSprite* fruit) {
    fruit->setEnable(false);
    VNVisibleRect::setPosition(fruit, 592.5f, 344);
    m_boardFruit = fruit;
    AudioUtil::getInstance()->playEffect("add.mp3", false);
}

bool CutStepLayer::onKnifePicked() {
    m_knife->setTexture(kKnifeInHand);
    return true;
}

void CutStepLayer::onKnifeReleased() {
    if (!m_boardFruit) return;
    // Played before the area test, so a stroke that misses the fruit is heard too.
    AudioUtil::getInstance()->playEffect("cut.mp3", false);
    // Computed anew at each release from the fruit's own place: a 192 by 145 area starting at (40,
    // 12) inside its picture.
    const engine::Rect cutArea(m_boardFruit->convertToWorldSpace(Vec2(40, 12)), engine::Size(192, 145));
    if (!cutArea.containsPoint(m_knife->getTargetPoint())) return;
    const int count = int(m_cutPaths.size());
    ++m_cutIndex;
    if (m_cutIndex < count) {
        if (engine::SpriteFrame* frame = engine::SpriteFrame::create(m_cutPaths[size_t(m_cutIndex)]))
            m_boardFruit->setFrame(frame);
    }
    // A fruit with a single picture has nothing more to show: one cut finishes it.
    if (m_cutIndex < count - 1) return;
    // Starts the count again for the second fruit, which uses the same pictures.
    m_cutIndex = 0;
    ActionHelper::hide(m_boardFruit, ActionHelper::kRight, nullptr);
    // Cleared as soon as the fruit starts to slide away, so that further knife strokes cannot cut
    // it again.
    m_boardFruit = nullptr;
    ++m_cutFruitCount;
    if (m_cutFruitCount == 1 && m_bowlFruits[0]) m_bowlFruits[0]->setEnable(true);
    if (m_cutFruitCount == 2) cutAllEndToNextStep(0);
}

void CutStepLayer::cutAllEndToNextStep(float) {
    BowlFruits::prepareNextStep();
}
