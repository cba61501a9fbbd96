/*
 * Builds, switches, moves and re-parents nodes for the recipe steps without keeping any state
 * between calls. Nodes it creates are placed through WBVisibleFit before they join the parent.
 * With a null parent they are returned unattached, and the caller has to add them.
 */
#include "recipes/StepKit.h"

#include "app/PictureKit.h"
#include "app/WBVisibleFit.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "widgets/WBMoveSprite.h"

using visibleFit::WBVisibleFit;

wbSprite::MoveSprite* StepKit::dragPicture(engine::Node* parent, const std::string& file, float x, float y,
                                           int z, int tag, onTouchListener* owner,
                                           const engine::Rect* limit) {
    wbSprite::MoveSprite* sprite =
        limit ? wbSprite::MoveSprite::create(file, *limit) : wbSprite::MoveSprite::create(file);
    if (!sprite) return nullptr;
    WBVisibleFit::setPosition(sprite, x, y);
    sprite->setTag(tag);
    sprite->setTouchListener(owner);
    if (parent) parent->addChild(sprite, z);
    return sprite;
}

// Turns off all three switches together, and setLive turns all three on, so a mixed state set
// elsewhere does not survive a round trip through the pair.
void StepKit::setInert(wbSprite::MoveSprite* sprite) {
    if (!sprite) return;
    sprite->setEnable(false);
    sprite->setDoMoved(false);
    sprite->setDoEnded(false);
}

void StepKit::setLive(wbSprite::MoveSprite* sprite) {
    if (!sprite) return;
    sprite->setEnable(true);
    sprite->setDoMoved(true);
    sprite->setDoEnded(true);
}

void StepKit::slide(engine::Node* node, const engine::Vec2& delta, float seconds,
                    const std::function<void()>& then) {
    if (!node) return;
    engine::MoveBy* move = engine::MoveBy::create(seconds, delta);
    // An empty function must not be wrapped in a CallBack, so a plain move runs alone. Otherwise
    // the sequence holds `then` back until the move has taken its full time.
    if (then)
        node->runAction(engine::Sequence::create(move, engine::CallBack::create(then)));
    else
        node->runAction(move);
}

void StepKit::moveInto(engine::Node* node, engine::Node* parent, int z) {
    if (!node || !parent) return;
    // Between removal and addChild no parent holds the node, so this extra reference keeps it from
    // being destroyed. The release afterwards gives it back once the new parent has its own.
    node->retain();
    node->removeFromParent(false);
    parent->addChild(node, z);
    node->release();
}

engine::ParticleSystem* StepKit::particle(engine::Node* parent, const std::string& file, float x, float y,
                                          int z) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(file);
    if (!system) return nullptr;
    WBVisibleFit::setPosition(system, x, y);
    if (parent) parent->addChild(system, z);
    return system;
}

void StepKit::celebrate(engine::Node* parent) {
    particle(parent, "plist/successCherry.plist", 480, 200, 10);
    // The returned systems are not checked: a burst that fails to load is skipped and the others
    // still play.
    for (int i = 1; i <= 4; ++i)
        particle(parent, PictureKit::numbered("plist/fruit%d.plist", i), 480, 200, 10);
}

void StepKit::runTurnTip(engine::Sprite* tip) {
    if (!tip) return;
    tip->setVisible(true);
    // The reset to 0 between the turns is needed because RotateTo aims at an absolute angle: from
    // -90 the second turn would show no movement. The whole hint takes 3 s before it hides.
    tip->runAction(engine::Sequence::create(engine::RotateTo::create(1.5f, -90),
                                            engine::CallBack::create([tip] { tip->setRotation(0); }),
                                            engine::RotateTo::create(1.5f, -90), engine::Hide::create()));
}

engine::Vec2 StepKit::placed(float x, float y) {
    return WBVisibleFit::getDesignPoint(engine::Vec2(x, y));
}
