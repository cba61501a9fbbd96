/*
 * Runs the fruit picking game: fruits from a column are dragged onto matching outlines on a tree,
 * then drop into a basket. init collects the playable fruits, and showList and showOnTreeBg set up
 * the column and the targets. Each matched fruit goes through touchEndFruit; the last one starts
 * showBasket, flyToBasket, onLanded per fruit, and flayEnd, which ends in the celebration and the
 * next button. m_treeFruits, m_treePaths, m_listPaths and m_listFruits share one index, and
 * m_fruitCount is the goal of both the placed and the landed counter.
 */
#include "juice/FruitGameLayer.h"

#include <algorithm>
#include <string>

#include "app/ActionHelper.h"
#include "app/AudioUtil.h"
#include "app/BaseScene.h"
#include "app/GameControl.h"
#include "app/VNVisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "juice/BowlFruits.h"
#include "juice/Fruit.h"
#include "widgets/DragBtnAdapter.h"
#include "widgets/InitBgImage.h"
#include "widgets/MyMoveSprite.h"
#include "widgets/MyScollView.h"
#include "widgets/VelaHelper.h"

using engine::Vec2;
using namespaceVN::VNVisibleRect;

FruitGameLayer* FruitGameLayer::create() {
    return engine::createObject<FruitGameLayer>([](FruitGameLayer* layer) { return layer->init(); });
}

FruitGameLayer::FruitGameLayer() {
    // Converted once from the catalogue's design coordinates; the basket's entrance, the falling
    // fruits and the finale all use this same point.
    const Vec2 basket = Fruit::getInstance()->getBasketPositon();
    m_basketPos = VNVisibleRect::getRealPoint(basket.x, basket.y);
}

FruitGameLayer::~FruitGameLayer() {
    // init loads these pictures into the shared cache while checking them, so they are dropped
    // again with the layer.
    for (const std::string& path : m_listPaths) engine::TextureCache::getInstance().removeForKey(path);
}

bool FruitGameLayer::init() {
    Fruit* fruit = Fruit::getInstance();
    if (!engine::Layer::init() || !initBgSprite(fruit->getFruitGameBgPath())) return false;

    const std::vector<std::string> outlines = fruit->getOntreeBg();
    const std::vector<std::string> onTree = fruit->getOntree();
    const std::vector<std::string> listPaths = fruit->getInListhPath();
    std::vector<Vec2> points = fruit->getOnTreePostions();
    // A fruit needs an outline, a tree point, a tree picture and a column
    // picture; a short list limits the game to the fruits that have them all.
    const size_t n = std::min({outlines.size(), points.size(), onTree.size(), listPaths.size()});
    if (n != outlines.size())
        engine::log("fruit game: only %zu of %zu fruits are complete", n, outlines.size());

    // Seeded from the clock, so the fruits hang in different places from one game to the next.
    engine::platform::srand48(long(engine::platform::time(nullptr)));
    for (size_t i = 0; i < n; ++i) {
        // A fruit whose outline or column picture cannot be loaded is left
        // out; the others play.
        engine::Sprite* outline = VelaHelper::spriteCreateWithNoCache(outlines[i]);
        if (!outline) {
            engine::log("fruit game: no outline %s; that fruit is left out", outlines[i].c_str());
            continue;
        }
        if (!engine::TextureCache::getInstance().get(listPaths[i])) {
            engine::log("fruit game: no column picture %s; that fruit is left out", listPaths[i].c_str());
            continue;
        }
        // Every outline gets a point of its own, drawn without repetition.
        const size_t k = size_t(static_cast<unsigned long>(engine::platform::lrand48()) % points.size());
        const Vec2 point = points[k];
        points.erase(points.begin() + long(k));
        // The index among the kept fruits, not i: if the second of three fruits is left out, the
        // first and third become outline0 and outline1. At most i points are gone by now and i is
        // below n, so the draw above never divides by zero.
        const size_t kept = m_treeFruits.size();
        VNVisibleRect::setPosition(outline, point.x, point.y);
        // Starts invisible; showOnTreeBg grows it to full size once the column is there.
        outline->setScale(0);
        outline->setName("outline" + std::to_string(kept));
        addChild(outline, kTreeZ);
        m_treeFruits.push_back(outline);
        m_treePaths.push_back(onTree[i]);
        m_listPaths.push_back(listPaths[i]);
    }
    m_fruitCount = int(m_treeFruits.size());

    if (engine::Sprite* sun = VelaHelper::spriteCreateWithNoCache(kSun)) {
        VNVisibleRect::setPosition(sun, 33.5f, 698.5f, true, false, true, false);
        addChild(sun, kSunZ);
        // 30 degrees in 2 seconds makes a full turn every 24 seconds.
        sun->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 30)));
    }
    return true;
}

void FruitGameLayer::onEnterTransitionDidFinish() {
    AudioUtil::getInstance()->playBackGroundMusic(kGameMusic);
    BaseStepLayer::onEnterTransitionDidFinish();
    if (m_woodenBox || !m_listFruits.empty()) return;  // shown again: the game goes on
    // The check above never stops a layer without fruits, so m_offeredNext keeps the offer from
    // being repeated when the layer is shown again.
    if (m_fruitCount == 0) {
        // Nothing to pick: the game cannot be played, the juice goes on.
        if (!m_offeredNext) {
            m_offeredNext = true;
            BowlFruits::offerNextAtOnce("no fruit to pick");
            showNextAfterFruitGame();
        }
        return;
    }
    engine::Texture* texture = InitBgImage::getInstance()->crateBgTexNoCache(kWoodenBox);
    m_woodenBox = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
    if (!m_woodenBox) {
        // showList has to come first, here and in the callback below: showOnTreeBg hooks up the
        // fruits that showList collects in m_listFruits.
        showList();
        showOnTreeBg();
        return;
    }
    // Anchored at the middle of its left edge, so the position given to show is where the box
    // touches the screen's left side.
    m_woodenBox->setAnchorPoint(Vec2(0, 0.5f));
    addChild(m_woodenBox, kBoxZ);
    ActionHelper::show(m_woodenBox, VNVisibleRect::getRealPoint(0, 320, false, false, true, false),
                       ActionHelper::kLeft, [this] {
                           showList();
                           showOnTreeBg();
                       });
}

void FruitGameLayer::onExitTransitionDidStart() {
    AudioUtil::getInstance()->playBackGroundMusic(kLeaveMusic);
    BaseStepLayer::onExitTransitionDidStart();
}

void FruitGameLayer::showList() {
    DragBtnAdapter* adapter = DragBtnAdapter::create(m_listPaths);
    const float visibleHeight = engine::Director::instance().getVisibleSize().height;
    MyScollView* column = adapter ? MyScollView::create(176, visibleHeight) : nullptr;
    if (!column) return;
    adapter->setItemClick(
        [this](EventSprite* item, int index, MyScollView* list) { touchEndFruit(item, index, list); });
    column->setAnchorPoint(Vec2(0, 0.5f));
    column->setPosition(VNVisibleRect::getRealPoint(0, 320, false, false, true, false));
    column->setDirection(engine::ScrollView::Direction::VERTICAL);
    // Screens lower than 664 points would give a negative space, piling the
    // fruits on top of each other: there they stand edge to edge instead.
    column->setSpace(std::max(0.0f, (visibleHeight - 664) / 3));
    // As an example of the spacing above, a visible height of 964 gives (964 - 664) / 3 = 100
    // points between fruits, and 664 or less gives 0.
    column->setMarginBottom(80);
    column->setAdapter(adapter);
    // Lets the fruits be drawn beyond the column's own rectangle.
    column->setClippingToBounds(false);

    engine::Node* content = column->getContainer();
    const float viewHeight = column->getViewSize().height;
    // The content starts above the view and falls until its top meets the view's top. With a view
    // of 640 and a content of 800 it moves from 640 to -160, and -160 + 800 is 640 again.
    content->setPosition(0, viewHeight);
    content->runAction(engine::EaseBounceOut::create(
        engine::MoveTo::create(1.0f, Vec2(0, viewHeight - content->getContentSize().height))));
    addChild(column, kColumnZ);

    // Sized like the tree list whatever the column delivers, so the indexes stay paired. An entry
    // without a matching sprite stays null, and showOnTreeBg then only grows its outline.
    m_listFruits.assign(m_treeFruits.size(), nullptr);
    for (size_t i = 0; i < m_listFruits.size() && i < column->items.size(); ++i) {
        m_listFruits[i] = dynamic_cast<MyMoveSpace::MoveSprite*>(column->items.at(i));
        if (m_listFruits[i]) m_listFruits[i]->setName("fruit" + std::to_string(i));
    }
}

void FruitGameLayer::showOnTreeBg() {
    for (size_t i = 0; i < m_treeFruits.size(); ++i) {
        MyMoveSpace::MoveSprite* fruit = getListFruit(int(i));
        engine::Sprite* outline = m_treeFruits[i];
        if (fruit) {
            // Only its own outline takes the fruit, from the start: the
            // outline's rectangle at full size, while it is still growing.
            const float scale = outline->getScale();
            outline->setScale(1);
            fruit->setRect(VelaHelper::worldRect(outline));
            // Back to the small scale, since the ScaleTo below would otherwise have nothing to
            // grow.
            outline->setScale(scale);
            // Remembers that the finger really moved, so a plain tap that ends outside the target
            // makes no wrong sound. The flag is shared by all column fruits and cleared at either
            // kind of release.
            fruit->touchMovedCall = [this](EventSprite*, int, engine::Touch*) { m_dragged = true; };
            fruit->touchEndedOutCall = [this](EventSprite*, int, engine::Touch*) {
                if (m_dragged) AudioUtil::getInstance()->playEffect(kWrongSound, false);
                m_dragged = false;
            };
        }
        outline->runAction(engine::ScaleTo::create(0.5f, 1.0f));
    }
}

// Turns the outline at this index into the placed fruit and counts it. The same sprite is reused,
// so the fruit keeps the outline's place on the tree, and a fruit whose tree picture fails to load
// still counts with its outline showing.
void FruitGameLayer::touchEndFruit(EventSprite* item, int index, MyScollView*) {
    m_dragged = false;
    // A fruit already taken out has no parent, so a second report for it is ignored and
    // m_placedCount cannot run past the goal.
    if (index < 0 || index >= m_fruitCount || !item || !item->getParent()) return;
    item->removeFromParent();

    engine::Sprite* treeFruit = m_treeFruits[size_t(index)];
    if (engine::Texture* texture = VelaHelper::textureWithNoCache(m_treePaths[size_t(index)]))
        treeFruit->setFrame(engine::SpriteFrame::createWithTexture(
            texture, engine::Rect(Vec2::ZERO, texture->getContentSize())));
    // The outline may still be growing from showOnTreeBg; that action would fight over the scale
    // with the one started here.
    treeFruit->stopAllActions();
    treeFruit->setScale(0);
    // The jump has no travel and a height of -10, so after popping up the fruit dips twice by 10
    // points and ends where it began.
    treeFruit->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.5f, 1.0f), engine::JumpBy::create(0.25f, Vec2(0, 0), -10, 2),
        engine::CallBack::create([treeFruit] {
            AudioUtil::getInstance()->playEffect(kRightSound, false);
            if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create(kSparkle)) {
                sparkle->setPosition(VelaHelper::localCenter(treeFruit));
                treeFruit->addChild(sparkle);
            }
        })));

    if (++m_placedCount != m_fruitCount) return;
    if (m_woodenBox) {
        engine::Sprite* box = m_woodenBox;
        // The member is given up before the box slides out. If the layer is shown again after
        // this, the filled m_listFruits is what keeps the game from starting over.
        m_woodenBox = nullptr;
        ActionHelper::hide(box, ActionHelper::kLeft, [this] { showBasket(); });
    } else {
        showBasket();
    }
}

void FruitGameLayer::showBasket() {
    m_basket = VelaHelper::spriteCreateWithNoCache(kBasket);
    if (!m_basket) {
        // The fruits cannot drop into it: the game ends here.
        engine::log("fruit game: no basket %s", kBasket);
        celebrateFruitGameDone();
        showNextAfterFruitGame();
        return;
    }
    m_basketFront = VelaHelper::spriteCreateWithNoCache(kBasketFront);
    if (m_basketFront) {
        // While the basket slides in, the rim is its child and moves along with it, which is why
        // it is placed in the basket's own coordinates.
        m_basketFront->setPosition(VelaHelper::localCenter(m_basket));
        m_basket->addChild(m_basketFront, 3);
    }
    addChild(m_basket, 0);
    ActionHelper::show(m_basket, m_basketPos, ActionHelper::kLeft, [this] {
        // The rim goes on top, so the falling fruits pass between basket and rim.
        if (m_basketFront) {
            // Leaving the basket could drop the last reference to the rim, so it is held until the
            // layer has taken it over. Its position changes from basket to layer coordinates on
            // the way.
            m_basketFront->retain();
            m_basketFront->removeFromParent();
            m_basketFront->setPosition(m_basket->getPosition());
            addChild(m_basketFront, kFrontZ);
            m_basketFront->release();
        }
        flyToBasket();
    });
}

void FruitGameLayer::flyToBasket() {
    for (size_t i = 0; i < m_treeFruits.size(); ++i) {
        // The four moves add up to zero, so the shaking leaves the fruit in place. Fruit 2 waits
        // 0.3 s, shakes for 2 x 0.3 s, sounds at 0.9 s and lands at 1.2 s.
        engine::FiniteTimeAction* jiggle = engine::Sequence::create(
            engine::MoveBy::create(0.05f, Vec2(-5, -5)), engine::MoveBy::create(0.1f, Vec2(10, 10)),
            engine::MoveBy::create(0.1f, Vec2(-10, -10)), engine::MoveBy::create(0.05f, Vec2(5, 5)));
        m_treeFruits[i]->runAction(engine::Sequence::create(
            engine::Delay::create(float(i) * 0.15f), engine::Repeat::create(jiggle, 2),
            engine::CallBack::create([] { AudioUtil::getInstance()->playEffect(kDropSound, false); }),
            engine::MoveTo::create(0.3f, m_basketPos),
            engine::CallBack::create([this, i] { onLanded(int(i)); })));
    }
}

void FruitGameLayer::onLanded(int i) {
    // A reference to the list entry, so that setting it to null below clears the slot and leaves
    // no pointer to the removed sprite.
    engine::Sprite*& treeFruit = m_treeFruits[size_t(i)];
    if (treeFruit) treeFruit->removeFromParent();
    treeFruit = nullptr;
    // Only the first landing adds the fill picture; it fades in over a second while the other
    // fruits are still coming down.
    if (m_landedCount == 0 && m_basket) {
        m_basketFill = VelaHelper::spriteCreateWithNoCache(Fruit::getInstance()->getInBasketPath());
        if (m_basketFill) {
            m_basketFill->setPosition(VelaHelper::localCenter(m_basket));
            m_basketFill->setOpacity(0);
            m_basket->addChild(m_basketFill, 0);
            m_basketFill->runAction(engine::FadeTo::create(1.0f, 255));
        }
    }
    // Each fruit lands once, so the count meets the goal exactly at the last one and the finale
    // starts a single time.
    if (++m_landedCount == m_fruitCount) flayEnd();
}

void FruitGameLayer::flayEnd() {
    engine::Sprite* full = VelaHelper::spriteCreateWithNoCache(Fruit::getInstance()->getShowBasketPath());
    if (!full) {
        engine::log("fruit game: no full basket");
        celebrateFruitGameDone();
        showNextAfterFruitGame();
        return;
    }
    // Matches the full basket to the width of the one it replaces, so the swap shows no jump:
    // widths of 300 and 600 give a scale of 0.5, which the finale then grows to 1.
    if (m_basket) full->setScale(m_basket->getContentSize().width / full->getContentSize().width);
    // Read before the next line removes the rim.
    full->setPosition(m_basketFront ? m_basketFront->getPosition() : m_basketPos);
    if (m_basketFront) m_basketFront->removeFromParent();
    if (m_basket) m_basket->removeFromParent();
    addChild(full, kFullBasketZ);
    // The fill went away as a child of the old basket, so its pointer is cleared together with the
    // rim's; m_basket now stands for the full one.
    m_basketFront = nullptr;
    m_basketFill = nullptr;
    m_basket = full;
    // The celebration comes first, so veil and stars are up while the basket grows and moves. The
    // next button waits until that is over.
    full->runAction(engine::Sequence::create(
        engine::CallBack::create([this] { celebrateFruitGameDone(); }),
        engine::Spawn::create(engine::EaseExpoIn::create(engine::ScaleTo::create(kFinaleSeconds, 1.0f)),
                              engine::EaseExpoIn::create(engine::MoveTo::create(
                                  kFinaleSeconds, VNVisibleRect::getRealPoint(468, 279)))),
        engine::CallBack::create([this] { showNextAfterFruitGame(); })));
}

void FruitGameLayer::celebrateFruitGameDone() {
    BowlFruits::prepareNextStep();
    // Preparing the next step brings up the scene's next button, so it is hidden right after and
    // not before. showNextAfterFruitGame brings it back, which every path that calls this method
    // does later.
    if (BaseScene* current = GameControl::getInstance()->getCurentScene()) current->showNextButton(false);
    // Black at 130 of 255, about half see-through, dims the game behind the finale.
    if (engine::ColorLayer* veil = engine::ColorLayer::create(engine::Color4(0, 0, 0, 130)))
        addChild(veil, kVeilZ);
    for (const char* stars : {kStars1, kStars2}) {
        if (engine::ParticleSystem* particle = engine::ParticleSystem::create(stars)) {
            particle->setPosition(VNVisibleRect::getRealPoint(480, 320));
            addChild(particle, kStarsZ);
        }
    }
    AudioUtil::getInstance()->playEffect(kApplause, false);
}

void FruitGameLayer::showNextAfterFruitGame() {
    if (BaseScene* current = GameControl::getInstance()->getCurentScene()) current->showNextButton(true);
}
