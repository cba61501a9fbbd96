/*
 * Builds a scrolling row of fruits, animates its entry and records which fruit the player taps.
 * init places the row out of view; the first finished transition slides it in and, after a delay,
 * runs announce. A tap goes through itemClick, which stores the choice in Fruit and reveals the
 * next button, and that button leads to nextClick and the scene change. An item's tag is its fruit
 * number, and tags rather than list places tie items to Fruit's state, the picture paths and the
 * particle files.
 */
#include "juice/MyChooseStep.h"

#include "app/ActionHelper.h"
#include "app/AudioUtil.h"
#include "app/BaseScene.h"
#include "app/GameControl.h"
#include "app/MyDialog.h"
#include "app/VNVisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/Settings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "juice/BowlFruits.h"
#include "juice/Fruit.h"
#include "juice/GameData.h"
#include "juice/JuiceMakerScene.h"
#include "juice/chooseAdapter.h"
#include "widgets/EventSprite.h"
#include "widgets/MyButton.h"
#include "widgets/MyScollView.h"
#include "widgets/VelaHelper.h"

using engine::Vec2;

MyChooseStep* MyChooseStep::create() {
    return engine::createObject<MyChooseStep>([](MyChooseStep* layer) { return layer->init(); });
}

MyChooseStep::MyChooseStep() : m_particles(Fruit::getInstance()->getChooseParticles()) {}

MyChooseStep::~MyChooseStep() {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    // m_pictures holds the paths as they stood at init plus a picture swapped in by
    // announceUnlock. Fruit's paths are fetched again because an unlock can change them after the
    // list was built, so the two sets may differ.
    for (const std::string& picture : m_pictures) cache.removeForKey(picture);
    for (const std::string& picture : Fruit::getInstance()->getChoosePath()) cache.removeForKey(picture);
}

bool MyChooseStep::init() {
    if (!engine::Layer::init() || !initBgSprite(kBackground)) return false;
    m_pictures = Fruit::getInstance()->getChoosePath();
    chooseAdapter* adapter = chooseAdapter::create(m_pictures);
    if (!adapter) return false;
    adapter->setItemClick(
        [this](EventSprite* item, int index, MyScollView* list) { itemClick(item, index, list); });

    m_list = MyScollView::create(engine::Director::instance().getVisibleSize().width, kListHeight);
    if (!m_list) return false;
    m_list->setSpace(kListSpace);
    m_list->setMarginLeft(kListMarginLeft);
    m_list->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    namespaceVN::VNVisibleRect::setPosition(m_list, 480, 259);
    m_list->setAdapter(adapter);
    addChild(m_list, 1);
    // The fruits start out of view on the left and slide in on entry.
    m_list->getContainer()->setPosition(-m_list->getContentSize().width, 0);

    m_title = VelaHelper::spriteCreateWithNoCache(kTitle);
    if (m_title) {
        addChild(m_title, 2);
        m_title->setVisible(false);
    }
    return true;
}

// The parent comes first; the controller's current scene serves when the parent is not a
// BaseScene. The result can still be null, so callers test it.
BaseScene* MyChooseStep::hostScene() const {
    if (auto* scene = dynamic_cast<BaseScene*>(getParent())) return scene;
    return GameControl::getInstance()->getCurentScene();
}

// Compares tags, not places in the list, so the answer holds whatever order the adapter gives the
// items.
EventSprite* MyChooseStep::itemOfFruit(int i) const {
    if (!m_list) return nullptr;
    for (EventSprite* item : m_list->items)
        if (item->getTag() == i) return item;
    return nullptr;
}

void MyChooseStep::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    BaseScene* scene = hostScene();
    // Stands before the first-entry test so that a return to this screen with a fruit already
    // picked shows the button again.
    if (m_pickedItem && scene) scene->showNextButton(true);
    // The slide below is relative, so a second run would push the row a further width to the
    // right, out of place.
    if (!m_firstEntry) return;
    m_firstEntry = false;

    if (scene && scene->getNextButton()) {
        scene->setNextBtnPosition(
            namespaceVN::VNVisibleRect::getRealPoint(kNextX, kNextY, true, false, false, true));
        // Takes over the button's release handler, so a press reaches this layer's nextClick,
        // which plays the page sound itself.
        scene->getNextButton()->touchEndedCall = [this](EventSprite* sprite, int tag, engine::Touch* touch) {
            nextClick(sprite, tag, touch);
        };
    }
    const Vec2 slide(m_list->getContentSize().width, 0);
    m_list->getContainer()->runAction(
        engine::EaseExpoOut::create(engine::MoveBy::create(kSlideInSeconds, slide)));
    if (m_title) {
        m_title->setVisible(true);
        ActionHelper::show(m_title, namespaceVN::VNVisibleRect::getRealPoint(469.5f, 565, true),
                           ActionHelper::kRight, nullptr);
    }
    // The delay is as long as the slide-in, 2 s each. announceUnlock moves the same container, so
    // a shorter delay would set two moves against each other.
    runAction(engine::Sequence::create(engine::Delay::create(kAnnounceDelay),
                                       engine::CallBack::create([this] { announce(); })));
}

void MyChooseStep::announce() {
    Fruit* fruit = Fruit::getInstance();
    // The key reads as true until itemClick stores false, so the wiggle comes back on later visits
    // until a playable fruit has been chosen.
    if (engine::Settings::getInstance().getBool(Fruit::kPlayFirstKey, true)) {
        for (EventSprite* item : m_list->items)
            if (fruit->getFruitEnable(item->getTag())) item->runAction(ActionHelper::createRotePrompt());
    }
    const std::string picture = fruit->getUnlockPath();
    if (!picture.empty()) announceUnlock(picture);
}

void MyChooseStep::announceUnlock(const std::string& picture) {
    if (engine::Node* particles =
            addParticles(kUnlockParticle, namespaceVN::VNVisibleRect::getRealPoint(480, -10, false, true))) {
        // The cast holds because addParticles creates nothing but ParticleSystem nodes. When the
        // cache yields no texture, the effect keeps the one from its own file.
        if (engine::Texture* texture = engine::TextureCache::getInstance().get(picture))
            static_cast<engine::ParticleSystem*>(particles)->setTexture(texture);
    }
    const int unlocked = GameData::getCurentUnlockStep();
    if (EventSprite* item = itemOfFruit(unlocked)) {
        // The list was built before the last juice unlocked this fruit: it
        // shows its playable picture from now on.
        const std::vector<std::string> pictures = Fruit::getInstance()->getChoosePath();
        // The cast to size_t also turns away negative numbers: -1 becomes a huge value and fails
        // the comparison. The path is noted only after the texture was set, so the destructor can
        // drop it from the cache.
        if (size_t(unlocked) < pictures.size() && item->setTexture(pictures[size_t(unlocked)]))
            m_pictures.push_back(pictures[size_t(unlocked)]);
        // One pulse takes 2 s, down to 0.8 and back. It has no end of its own; itemClick's
        // stopAllActions ends it.
        item->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                     engine::ScaleTo::create(kPulseSeconds, 1.0f))));
        // Moves the container so that the item lands mid-view. In a view 960 wide, an item at x
        // 1200 gives -1200 + 480 = -720, and 1200 - 720 is 480.
        const Vec2 centred(-item->getPositionX() + m_list->getViewSize().width / 2, 0);
        m_list->getContainer()->runAction(engine::MoveTo::create(kCentreSeconds, centred));
    }
    AudioUtil::getInstance()->playEffect("applaud.mp3", false);
}

engine::Node* MyChooseStep::addParticles(const std::string& file, const Vec2& point) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    if (!particles) return nullptr;
    particles->setPosition(point);
    // The layer's children would otherwise pile up with each tap, since no caller keeps the node
    // to remove it later.
    particles->setAutoRemoveOnFinish(true);
    addChild(particles, kParticleZOrder);
    return particles;
}

void MyChooseStep::itemClick(EventSprite* item, int, MyScollView*) {
    AudioUtil::getInstance()->playEffect("select.mp3", false);
    const int number = item->getTag();
    Fruit* fruit = Fruit::getInstance();
    // A locked fruit returns before anything is stored, so an earlier pick keeps its check mark
    // and stays the chosen one.
    if (!fruit->getFruitEnable(number)) {
        if (MyDialog* dialog = MyDialog::create(kLockedText, kOkPicture, "")) {
            if (BaseScene* scene = hostScene())
                scene->addChild(dialog);
            else
                addChild(dialog);
        }
        return;
    }
    // Stopping a wiggle or pulse halfway leaves the item tilted or shrunk, so rotation and scale
    // are put back by hand on the whole row, not just on the tapped item.
    for (EventSprite* other : m_list->items) {
        other->stopAllActions();
        other->setRotation(0);
        other->setScale(1.0f);
    }
    engine::Settings& settings = engine::Settings::getInstance();
    settings.setBool(Fruit::kPlayFirstKey, false);
    settings.flush();
    fruit->setFruit(number);

    if (number >= 0 && size_t(number) < m_particles.size()) {
        // The item's position is relative to its scrolling parent while the particles hang on this
        // layer, hence the conversion. For an item 200 high the effect sits 30 to the left and 200
        // * 0.5 - 30 = 70 above its position.
        const Vec2 world = item->getParent()->convertToWorldSpace(item->getPosition());
        addParticles(m_particles[size_t(number)],
                     world + Vec2(-30, item->getContentSize().height * 0.5f - 30));
    }
    // The first pick reveals the button; later ones just clear the old mark. Tapping the same
    // fruit twice removes its mark before adding a new one, so marks never double.
    if (!m_pickedItem) {
        if (BaseScene* scene = hostScene()) scene->showNextButton(true);
    } else {
        m_pickedItem->removeAllChildren();
    }
    m_pickedItem = item;
    if (engine::Sprite* check = engine::Sprite::create(kCheckMark)) {
        // With its anchor at the bottom right and its position at (width, 0), the mark sits flush
        // in the item's bottom right corner.
        check->setAnchorPoint(Vec2(1, 0));
        check->setPosition(Vec2(item->getContentSize().width, 0));
        item->addChild(check);
    }
}

void MyChooseStep::nextClick(EventSprite*, int, engine::Touch*) {
    AudioUtil::getInstance()->playEffect(JuiceMakerScene::kNextSound, false);
    // Stops this layer and its children from taking further taps, so the choice cannot change
    // while the scenes switch. The next button belongs to the scene and is hidden separately
    // below.
    engine::EventDispatcher::instance().removeEventListenersForTarget(this, true);
    BowlFruits::prepareNextStep();
    if (BaseScene* scene = hostScene()) scene->showNextButton(false);
    GameControl::getInstance()->change(false, true);
}
