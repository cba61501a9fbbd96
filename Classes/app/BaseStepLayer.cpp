/*
 * Ties the back key to the time the step is fully on screen and supplies its background sprite.
 */
#include "app/BaseStepLayer.h"

#include "app/KeyBackEvent.h"
#include "app/VNVisibleRect.h"
#include "engine/render/Sprite.h"
#include "widgets/InitBgImage.h"

void BaseStepLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    KeyBackEvent::getInstance()->addBackEvent([this] { return onBack(); }, this);
}

void BaseStepLayer::onExitTransitionDidStart() {
    // Removed by owner, the same pointer given at registration; the handler captures this layer
    // and must not outlive it.
    KeyBackEvent::getInstance()->removeEvent(this);
    engine::Layer::onExitTransitionDidStart();
}

bool BaseStepLayer::onBack() {
    return false;
}

// Both failure exits come before addChild, so m_bgSprite keeps its former value.
bool BaseStepLayer::initBgSprite(const std::string& path) {
    engine::Texture* texture = InitBgImage::getInstance()->crateBgTexNoCache(path);
    if (!texture) return false;
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    if (!sprite) return false;
    sprite->setPosition(namespaceVN::VNVisibleRect::getCenterOfScene());
    addChild(sprite, 0);
    m_bgSprite = sprite;
    return true;
}
