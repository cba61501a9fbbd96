/*
 * Builds a hidden button and reveals it when a more-games icon is posted. The constructor starts
 * observing, init builds the frame, addtoParentLayer attaches it, and startLoading sets off the
 * download whose notification comes back to onLoadmoregameIconSucceed. The button reacts to the
 * notification's name, so an icon requested elsewhere reveals it too.
 */
#include "MoregameBtn.h"

#include "MoreGameLoader.h"
#include "QLMInternalLibManager.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/net/NotificationCenter.h"
#include "engine/render/Image.h"
#include "engine/render/Menu.h"
#include "engine/render/MenuItemSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

using engine::Vec2;

MoregameBtn::MoregameBtn() {
    engine::NotificationCenter::getInstance().addObserver(
        this, "kMoreGameLoadSucceed", [this](engine::Ref* object) { onLoadmoregameIconSucceed(object); });
}

MoregameBtn::~MoregameBtn() {
    // The observer's lambda holds a bare this, so it must be gone before the object is.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool MoregameBtn::init() {
    if (!Layer::init()) return false;
    engine::Sprite* picture = engine::Sprite::create("home/frame_moregame.png");
    if (!picture) {
        engine::log("MoregameBtn: no home/frame_moregame.png");
        return false;
    }
    const engine::Size size = picture->getContentSize();
    frame_ = engine::Node::create();
    frame_->setContentSize(size);
    setContentSize(size);
    picture->setPosition(size.width / 2, size.height / 2);
    // The frame picture at z 10 is drawn over the icon's menu, which is added later at z 5.
    frame_->addChild(picture, 10);
    frame_->setPosition(0, 0);
    addChild(frame_);
    return true;
}

void MoregameBtn::addtoParentLayer(engine::Layer* layer) {
    if (getParent()) {
        engine::log("has been added to other layer!!!");
        return;
    }
    if (!layer) return;
    setAnchorPoint(Vec2(0, 0));
    savedPosition_ = engine::Director::instance().getVisibleOrigin() + Vec2(-30, -20);
    setPosition(savedPosition_);
    layer->addChild(this, 100);
    // Stays hidden until an icon arrives, so a failed download shows no empty frame.
    setVisible(false);
}

void MoregameBtn::startLoading() {
    MoreGameLoader::getInstance()->loadIcon();
}

void MoregameBtn::moregameClicked(engine::Ref*) {
    QLMInternalLibManager::getInstance()->showMoreGames();
}

void MoregameBtn::onLoadmoregameIconSucceed(engine::Ref* object) {
    auto* image = dynamic_cast<engine::Image*>(object);
    // Rejects a post without an image, and one that comes before init has made the frame, since
    // observing starts in the constructor.
    if (!image || !frame_) return;
    engine::Texture* texture = engine::Texture::fromImage(image);  // autoreleased
    if (!texture) return;
    engine::Sprite* normal = engine::Sprite::createWithTexture(texture);
    engine::Sprite* pressed = engine::Sprite::createWithTexture(texture);
    pressed->setColor(engine::Color3::GRAY);
    engine::log("MoregameBtn: loading the more-games icon");

    engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, pressed);
    item->setCallback([this](engine::Ref* sender) { moregameClicked(sender); });
    item->setAnchorPoint(Vec2(1, 1));
    const engine::Size frameSize = frame_->getContentSize();
    // Puts the icon's top right corner 33 left of and 58 below the frame's: a 200 x 200 frame
    // gives (167, 142).
    item->setPosition(Vec2(frameSize.width, frameSize.height) + Vec2(-33, -58));
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(0, 0);
    menu->setAnchorPoint(Vec2(0, 0));
    frame_->addChild(menu, 5);

    // The zero-time move drops the frame 300 down before it becomes visible, so it never flashes
    // in its final place. The last move takes back the same 300, ending where init put it.
    frame_->runAction(engine::Sequence::create(engine::MoveBy::create(0, Vec2(0, -300)),
                                               engine::CallBack::create([this] { setVisible(true); }),
                                               engine::MoveBy::create(0.3f, Vec2(0, 300))));
}
