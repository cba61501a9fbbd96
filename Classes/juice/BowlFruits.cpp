/*
 * Puts two fruits in a sliding bowl, hands them over to the screen and picks the step that
 * follows. A screen calls show first, and takeOut from its arrival callback, because the fruits
 * must ride inside the bowl during the slide and belong to the layer before they can be dragged.
 * The caller's Fruits array links the two calls and may hold a null for a picture that failed to
 * load. At the end prepareNextStep hands a finished scene to GameControl; it does not switch to
 * it.
 */
#include "juice/BowlFruits.h"

#include "app/ActionHelper.h"
#include "app/GameControl.h"
#include "app/VNVisibleRect.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "juice/ClassCreat.h"
#include "juice/Fruit.h"
#include "juice/JuiceMakerScene.h"
#include "widgets/MyMoveSprite.h"

using engine::Vec2;
using namespaceVN::VNVisibleRect;

engine::Sprite* BowlFruits::show(engine::Node* layer, const std::string& fruitPicture, Fruits& fruits,
                                 const std::function<void(engine::Node* bowl)>& arrived) {
    engine::Sprite* bowl = engine::Sprite::create(kBowl);
    if (!bowl) {
        engine::log("the bowl %s cannot be loaded", kBowl);
        return nullptr;
    }
    // The bowl must stand at its final place while the fruits are added: their points are screen
    // points, and convertToNodeSpace turns them into places relative to the bowl as it stands now.
    VNVisibleRect::setPosition(bowl, 156, 445);
    layer->addChild(bowl, 0);
    const Vec2 bowlPoints[2] = {Vec2(168, 495), Vec2(122, 416)};
    for (size_t i = 0; i < fruits.size(); ++i) {
        MyMoveSpace::MoveSprite* fruit = MyMoveSpace::MoveSprite::create(fruitPicture);
        fruits[i] = fruit;
        if (!fruit) {
            engine::log("the fruit picture %s cannot be loaded", fruitPicture.c_str());
            continue;
        }
        fruit->setPosition(
            bowl->convertToNodeSpace(VNVisibleRect::getRealPoint(bowlPoints[i].x, bowlPoints[i].y)));
        fruit->setMoveType(MyMoveSpace::kMoveDropInRect);
        fruit->setSwallowTouches(true);
        fruit->setBrintToTop(false);
        fruit->setEnable(false);
        bowl->addChild(fruit);
    }
    if (!fruits[0] && !fruits[1]) {
        bowl->removeFromParent();
        return nullptr;
    }
    const Vec2 place = bowl->getPosition();  // a copy: the slide moves the bowl away first
    ActionHelper::show(bowl, place, ActionHelper::kLeft, [bowl, arrived] { arrived(bowl); });
    return bowl;
}

void BowlFruits::takeOut(engine::Node* layer, engine::Node* bowl, const Fruits& fruits,
                         const engine::Rect& dropArea, const EventSprite::TouchCall& dropped) {
    for (MyMoveSpace::MoveSprite* fruit : fruits) {
        if (!fruit) continue;
        // The screen position has to be read while the fruit is still the bowl's child, since
        // getPosition is relative to the bowl.
        const Vec2 onScreen = bowl->convertToWorldSpace(fruit->getPosition());
        // Holds the fruit during the change of parent, when neither the bowl nor the layer owns
        // it.
        fruit->retain();
        fruit->removeFromParent(false);
        layer->addChild(fruit, 1);
        fruit->release();
        fruit->setPosition(onScreen);
        // Saved only after the screen position is set; earlier, the fly-back place would still be
        // in the bowl's coordinates.
        fruit->savePosition();
        fruit->setRect(dropArea);
        fruit->touchEndedCall = dropped;
    }
}

void BowlFruits::offerNextAtOnce(const char* why) {
    engine::log("%s: %s; next is offered at once", Fruit::getInstance()->getFruitName().c_str(), why);
    prepareNextStep();
}

void BowlFruits::prepareNextStep() {
    Fruit* fruit = Fruit::getInstance();
    while (!fruit->getStepQueue().empty()) {
        // The name is copied before getNextStepLayer is called, so that canCreate and the log can
        // still use it afterwards. The loop itself takes nothing off the queue and relies on
        // getNextStepLayer to move on.
        const std::string name = fruit->getStepQueue().front();
        if (BaseStepLayer* next = fruit->getNextStepLayer()) {
            GameControl::getInstance()->setNextScene(JuiceMakerScene::create(next));
            return;
        }
        // A step that cannot be built (a picture it needs is missing) is
        // passed over, so the juice can still be finished; a name the factory
        // does not know leaves the juice without a next step.
        if (!ClassCreat::canCreate(name.c_str())) return;
        engine::log("%s: the step %s could not be built; it is passed over", fruit->getFruitName().c_str(),
                    name.c_str());
    }
}
