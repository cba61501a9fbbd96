/*
 * Builds and runs node animations: slides in from and out past the edges of the visible area,
 * shaking and turning prompts, and swaps of one sprite for another. Slides in go through slideIn,
 * and both it and hide take their off-screen point from pointBeyondEdge. Swaps first pass
 * placeInstead, which changes nothing when it refuses; after that the old sprite removes itself
 * when the animation is done.
 */
#include "app/ActionHelper.h"

#include <memory>

#include <vector>

#include "app/SlideTouchable.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "widgets/MyMoveSprite.h"

using engine::CallBack;
using engine::FiniteTimeAction;
using engine::Node;
using engine::Vec2;

// Keeps one coordinate of the reference and moves the other just far enough for the node's content
// to clear the edge. The anchor decides how far: with a visible height of 640 from origin 0, a
// content height of 100 and anchor 0.5, kTop gives y = 690 (lower edge at 640) and kBottom gives y
// = -50 (upper edge at 0).
Vec2 ActionHelper::pointBeyondEdge(const Node* node, const Vec2& reference, ShowDirection dir) {
    const engine::Director& director = engine::Director::instance();
    const Vec2 origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    const engine::Size content = node->getContentSize();
    const Vec2 anchor = node->getAnchorPoint();
    switch (dir) {
        case kTop:
            return Vec2(reference.x, origin.y + visible.height + content.height * anchor.y);
        case kBottom:
            return Vec2(reference.x, origin.y - content.height * (1 - anchor.y));
        case kLeft:
            return Vec2(origin.x - content.width * (1 - anchor.x), reference.y);
        case kRight:
            return Vec2(origin.x + visible.width + content.width * anchor.x, reference.y);
    }
    // Reached only when dir matches none of the cases; the reference is then returned unchanged.
    return reference;
}

void ActionHelper::setStartPostion(Node* node, const Vec2& target, ShowDirection dir) {
    if (node) node->setPosition(pointBeyondEdge(node, target, dir));
}

void ActionHelper::show(Node* node, const Vec2& target, ShowDirection dir, const Callback& callback) {
    slideIn(node, target, dir, callback, false);
}

void ActionHelper::showBouce(Node* node, const Vec2& target, ShowDirection dir, const Callback& callback) {
    slideIn(node, target, dir, callback, true);
}

void ActionHelper::slideIn(Node* node, const Vec2& target, ShowDirection dir, const Callback& callback,
                           bool bounce) {
    if (!node) return;
    // A copy: the target may be the node's own position, which the start overwrites.
    const Vec2 end = target;
    setStartPostion(node, end, dir);
    FiniteTimeAction* move = engine::MoveTo::create(kSlideSeconds, end);
    FiniteTimeAction* eased = bounce ? static_cast<FiniteTimeAction*>(engine::EaseBounceOut::create(move))
                                     : static_cast<FiniteTimeAction*>(engine::EaseExpoOut::create(move));
    // The listener is off during the slide, so the node can't be touched while it is still moving,
    // and comes back once it has landed. Both steps do nothing for a node that is not a
    // SlideTouchable.
    std::vector<FiniteTimeAction*> steps{
        CallBack::create([](Node* n) {
            if (auto* touchable = dynamic_cast<SlideTouchable*>(n)) touchable->removeListener();
        }),
        eased,
        CallBack::create([](Node* n) {
            if (auto* touchable = dynamic_cast<SlideTouchable*>(n)) touchable->reAddListner();
        }),
    };
    // Added last, so the caller is told after the node has landed and takes touches again.
    if (callback) steps.push_back(CallBack::create(callback));
    node->runAction(engine::Sequence::createFromList(steps));
}

void ActionHelper::hide(Node* node, ShowDirection dir, const Callback& callback) {
    if (!node) return;
    // Only the coordinate across the chosen edge changes, so the node leaves in a straight line
    // from where it is now.
    const Vec2 end = pointBeyondEdge(node, node->getPosition(), dir);
    std::vector<FiniteTimeAction*> steps{
        engine::EaseExpoIn::create(engine::MoveTo::create(kSlideSeconds, end)),
        engine::RemoveSelf::create(true),
    };
    // The callback follows RemoveSelf in the list, so it must not count on the node still having
    // its parent.
    if (callback) steps.push_back(CallBack::create(callback));
    node->runAction(engine::Sequence::createFromList(steps));
}

// The moves add up to zero: the offset on each axis runs -d, +d, -d, 0 over 0.3 seconds, so the
// node ends where it started.
FiniteTimeAction* ActionHelper::createShakeAction(float d) {
    return engine::Sequence::create(
        engine::MoveBy::create(0.05f, Vec2(-d, -d)), engine::MoveBy::create(0.1f, Vec2(2 * d, 2 * d)),
        engine::MoveBy::create(0.1f, Vec2(-2 * d, -2 * d)), engine::MoveBy::create(0.05f, Vec2(d, d)));
}

FiniteTimeAction* ActionHelper::wiggle(float angle) {
    return engine::Sequence::create(engine::RotateTo::create(0.05f, angle),
                                    engine::RotateTo::create(0.1f, -angle),
                                    engine::RotateTo::create(0.05f, 0));
}

engine::Action* ActionHelper::createRotePrompt() {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::Repeat::create(wiggle(10), 2), engine::Delay::create(1.5f)));
}

FiniteTimeAction* ActionHelper::createRoteAction(float angle) {
    return engine::Repeat::create(wiggle(angle), 2);
}

// Each round moves out by 7 on both axes and back in 0.5 seconds; two rounds take 1 second and
// leave the position unchanged.
FiniteTimeAction* ActionHelper::createMovePrompt() {
    return engine::Repeat::create(engine::Sequence::create(engine::MoveBy::create(0.25f, Vec2(-7, -7)),
                                                           engine::MoveBy::create(0.25f, Vec2(7, 7))),
                                  2);
}

void ActionHelper::runMoveHideAction(Node* node, const Vec2& start, const Vec2& end, float duration) {
    if (!node) return;
    // Place puts the node back at the start in each round, and Hide before the pause keeps that
    // jump out of sight. One round lasts duration + 2.7 seconds.
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Place::create(start), engine::Show::create(), engine::MoveTo::create(duration, end),
        engine::Hide::create(), engine::Delay::create(2.7f))));
}

void ActionHelper::runMoveHideAction2(Node* node) {
    if (!node) return;
    // Visible for the 1 second of the move prompt, then hidden for 3. No Place is needed because
    // the prompt returns to its starting point.
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Show::create(), createMovePrompt(), engine::Hide::create(), engine::Delay::create(3.0f))));
}

// Checks both sprites before touching either, so a refusal leaves the scene as it was. The new
// sprite takes over position, parent and z order, but keeps its own scale, rotation and anchor.
bool ActionHelper::placeInstead(engine::Sprite* oldSprite, engine::Sprite* newSprite) {
    if (!oldSprite || !newSprite || !oldSprite->getParent() || newSprite->getParent()) {
        engine::log("ActionHelper: a picture swap needs an old picture in place and a free new one");
        return false;
    }
    newSprite->setPosition(oldSprite->getPosition());
    oldSprite->getParent()->addChild(newSprite, oldSprite->getLocalZOrder());
    return true;
}

void ActionHelper::dropTexture(engine::Sprite* sprite) {
    // Takes the texture out of the shared cache by the texture itself, so no path is needed; a
    // sprite without one is skipped.
    if (engine::Texture* texture = sprite->getTexture()) engine::TextureCache::getInstance().remove(texture);
}

bool ActionHelper::changeFade(engine::Sprite* oldSprite, engine::Sprite* newSprite) {
    if (!placeInstead(oldSprite, newSprite)) return false;
    // Starts fully transparent so that the two fades, equal in length, cross over each other.
    newSprite->setOpacity(0);
    newSprite->runAction(engine::FadeIn::create(kFadeSeconds));
    oldSprite->runAction(engine::Sequence::create(
        engine::FadeOut::create(kFadeSeconds),
        CallBack::create([](Node* n) { dropTexture(static_cast<engine::Sprite*>(n)); }),
        engine::RemoveSelf::create(true)));
    return true;
}

bool ActionHelper::changeBouce(engine::Sprite* oldSprite, engine::Sprite* newSprite) {
    if (!placeInstead(oldSprite, newSprite)) return false;
    // The slide's last step holds the old picture; should the new one go
    // before it lands, the step goes with it and lets the old one go too.
    oldSprite->retain();
    // The shared pointer takes over the retain above and releases it when the last copy of the
    // callback is destroyed, whether or not the callback has run.
    std::shared_ptr<engine::Sprite> old(oldSprite, [](engine::Sprite* s) { s->release(); });
    // The old picture stays visible in its place until the new one has dropped in from the top and
    // landed; only then does it go.
    showBouce(newSprite, oldSprite->getPosition(), kTop, [old] {
        dropTexture(old.get());
        old->removeFromParent(true);
    });
    return true;
}

void ActionHelper::changeSpriteAction(engine::Sprite*& current, engine::Sprite* next) {
    // The caller's pointer moves on only when the swap was accepted; otherwise it still names the
    // picture on screen. After a swap the old sprite finishes its fade on its own.
    if (changeFade(current, next)) current = next;
}

// A separate overload is needed because a reference to a MoveSprite pointer can't bind to a
// reference to a Sprite pointer.
void ActionHelper::changeSpriteAction(MyMoveSpace::MoveSprite*& current, MyMoveSpace::MoveSprite* next) {
    if (changeFade(current, next)) current = next;
}

void ActionHelper::changeSpriteBouce(engine::Sprite*& current, engine::Sprite* next) {
    // The pointer already names the new sprite while it is still sliding in, so a caller can reach
    // it before it has landed.
    if (changeBouce(current, next)) current = next;
}
