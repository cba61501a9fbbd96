/*
 * Implements the scene tree: ownership of children and components, transforms, cascaded colour,
 * lifecycle hooks and drawing. children_ is kept sorted by z and arrival, and visit relies on that
 * order to draw a node between its negative and its other children. addChild, detachChild and the
 * enter and exit hooks pass stage changes down the tree, steered by running_, transitionFinished_,
 * exitStarted_ and exited_. Actions, timers and event listeners live in singleton services that
 * know the node by its address, so the node forwards to them and deregisters in its destructor.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

// One counter for the whole tree: a node added or re-raised later sorts after
// its equal-z siblings, whoever its parent is.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

// Z decides first and arrival breaks ties: z 0 with arrival 5 comes before z 0 with arrival 9, and
// both come before z 1 with arrival 2.
bool drawsBefore(const Node* l, const Node* r) {
    if (l->getLocalZOrder() != r->getLocalZOrder()) return l->getLocalZOrder() < r->getLocalZOrder();
    return l->getArrival() < r->getArrival();
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // Components first, while the owner and its children are intact.
    Vector<Component*> components;
    // The swap empties the member list, so an onRemove that calls back into this node cannot
    // disturb the loop; the local list keeps the components alive until it is cleared.
    components.swap(components_);
    for (Component* c : components) {
        c->onRemove();
        c->setOwner(nullptr);
    }
    components.clear();

    Vector<Node*> children;
    children.swap(children_);
    // A child may outlive this node through another reference, and must not keep a pointer to a
    // dead parent.
    for (Node* child : children) child->setParent(nullptr);
    children.clear();

    ActionManager::instance().removeAllActionsFromTarget(this);
    Scheduler::instance().unscheduleAllForTarget(this);
    EventDispatcher::instance().removeEventListenersForTarget(this);
    assignRetained(userObject_, static_cast<Ref*>(nullptr));
}

// ---- properties -------------------------------------------------------------

void Node::setPosition(const Vec2& p) {
    position_ = p;
}
void Node::setAnchorPoint(const Vec2& a) {
    anchor_ = a;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
}
void Node::setContentSize(const Size& s) {
    contentSize_ = s;
}
void Node::setScaleX(float s) {
    scaleX_ = s;
}
void Node::setScaleY(float s) {
    scaleY_ = s;
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
}
void Node::setOpacity(uint8_t o) {
    opacity_ = o;
}
void Node::setColor(const Color3& c) {
    color_ = c;
}

// A parent that cascades multiplies its own displayed value into its children's.
uint8_t Node::getDisplayedOpacity() const {
    // The recursion climbs until a parent does not cascade. The product is computed as int, so it
    // cannot overflow 8 bits, and the division truncates: 128 under a displayed 128 gives 16384 /
    // 255 = 64.
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

Color3 Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    Color3 p = parent_->getDisplayedColor();
    return {static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
            static_cast<uint8_t>(color_.b * p.b / 255)};
}

void Node::setLocalZOrder(int z) {
    localZ_ = z;
    // Even an unchanged z takes a new arrival number, which moves the node to the front of its
    // equal-z siblings.
    arrival_ = nextArrival();
    if (parent_) parent_->sortChildren();
}

// ---- tree -----------------------------------------------------------------------

void Node::addChild(Node* child) {
    // The null case is passed on too, so that the warning is given in one place.
    if (child)
        addChild(child, child->localZ_);
    else
        addChild(nullptr, 0);
}

void Node::addChild(Node* child, int z, int tag) {
    // Written before the add, so the child's onEnter can already read its tag.
    if (child) child->tag_ = tag;
    addChild(child, z);
}

void Node::addChild(Node* child, int z, const std::string& name) {
    if (child) child->name_ = name;
    addChild(child, z);
}

void Node::addChild(Node* child, int z) {
    if (!child) {
        warn("addChild: the child is null");
        return;
    }
    if (child->parent_) {
        warn("addChild: the child already has a parent");
        return;
    }
    // Starts at this node, so adding a node to itself is caught as well. A cycle would make the
    // parent walks and the recursive visit run without end.
    for (const Node* n = this; n; n = n->parent_) {
        if (n == child) {
            warn("addChild: a node cannot be added below itself");
            return;
        }
    }
    insertChild(child, z);
    // The child is linked before its onEnter, which can therefore use its parent and scene. Under
    // a node that is off stage the child waits for that node's own onEnter; during a transition it
    // enters now and gets the finish hook later with its siblings.
    if (running_) {
        child->onEnter();
        // Unless the child removed itself in its onEnter.
        if (transitionFinished_ && child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    children_.pushBack(child);
    child->parent_ = this;
    child->localZ_ = z;
    // The newest arrival number places the child after existing siblings of the same z.
    child->arrival_ = nextArrival();
    sortChildren();
}

void Node::sortChildren() {
    std::stable_sort(children_.raw().begin(), children_.raw().end(), drawsBefore);
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) {
        warn("reorderChild: not a child of this node");
        return;
    }
    child->setLocalZOrder(z);
}

void Node::removeChild(Node* child, bool cleanup) {
    // Unlike reorderChild, this ignores a null or foreign node silently, so loops over snapshots
    // may pass children that have already left.
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // A child removing itself from its own exit hooks is already on its way out.
    if (child->detaching_) return;
    // The hooks may rearrange the tree, so the child is kept alive and looked
    // up again afterwards. A child that left the stage already (inside its own
    // onExit) gets no second exit.
    child->retain();
    // Stays set through the exit hooks and cleanup, so a nested removal returns at once and this
    // outer call finishes the job.
    child->detaching_ = true;
    // The exit hooks are for a child that is on stage: first the transition hook, unless a
    // transition has sent it already, then onExit.
    if (running_ && child->running_) {
        startExitOf(child);
        exitOf(child);
    }
    if (cleanup) child->cleanup();
    child->detaching_ = false;
    if (child->parent_ == this) {
        // The back pointer is cleared before the list drops its reference; the retain above keeps
        // the child valid until the release below.
        child->parent_ = nullptr;
        children_.eraseObject(child);
    }
    child->release();
}

// Removing a child that may be there is a usual move (a prompt taken away
// whether it still shows or not): a debug line, not a warning.
void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag))
        removeChild(c, cleanup);
    else
        log("removeChildByTag: no child with tag %d", tag);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* c = getChildByName(name))
        removeChild(c, cleanup);
    else
        log("removeChildByName: no child named %s", name.c_str());
}

void Node::removeAllChildren(bool cleanup) {
    // removeChild erases from children_, so the loop needs its own copy. Children that a hook adds
    // meanwhile are not in the copy and stay.
    Vector<Node*> snapshot = children_;
    for (Node* c : snapshot) removeChild(c, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // With duplicate tags the child drawn first wins, since the list is in draw order.
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match under
// the first child beats a direct second child. The node itself is not tested.
Node* Node::findDescendantByName(const std::string& name) const {
    for (Node* c : children_) {
        if (c->name_ == name) return c;
        if (Node* found = c->findDescendantByName(name)) return found;
    }
    return nullptr;
}

// Gives null when the topmost ancestor is not a Scene, as in a detached subtree; a Scene without a
// parent returns itself.
Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// ---- transforms -------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
    // Exact values for quarter turns keep 90-degree layouts free of rounding.
    double rad = static_cast<double>(rotation_) * M_PI / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    // In floating point the cosine of 90 degrees is a tiny non-zero number; rounding makes it 0.
    // At 90 degrees and scale 1 the point (1, 0) maps to exactly (0, -1).
    if (std::fmod(rotation_, 90.0f) == 0) {
        cs = std::round(cs);
        sn = std::round(sn);
    }
    // R(-rotation) · S: x' = x cos + y sin, y' = -x sin + y cos.
    AffineTransform m{static_cast<float>(cs * scaleX_),
                      static_cast<float>(-sn * scaleX_),
                      static_cast<float>(sn * scaleY_),
                      static_cast<float>(cs * scaleY_),
                      0,
                      0};
    Vec2 anchorPts = getAnchorPointInPoints();
    // The translation is chosen so that the anchor lands on origin, which makes it the pivot of
    // rotation and scale. With anchor points (50, 25), scale 2 and position (200, 100), shifted is
    // (100, 50) and the translation (100, 50). If the anchor is ignored, origin becomes (250, 125)
    // and the translation (150, 75); at scale 1 without rotation it would equal the position.
    Vec2 origin = ignoreAnchor_ ? position_ + anchorPts : position_;
    Vec2 shifted = m.applyVector(anchorPts);
    m.tx = origin.x - shifted.x;
    m.ty = origin.y - shifted.y;
    return m;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform m = getNodeToParentTransform();
    // Each ancestor's matrix goes on the left, because a point passes through the nearest parent
    // first and the root last.
    for (const Node* p = parent_; p; p = p->parent_) m = p->getNodeToParentTransform() * m;
    return m;
}

Vec2 Node::convertToWorldSpace(const Vec2& p) const {
    return getNodeToWorldTransform().apply(p);
}
Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}
// Here p is measured from the anchor instead of the node's corner: with anchor points (50, 25), a
// p of (0, 0) means (50, 25) in node space.
Vec2 Node::convertToWorldSpaceAR(const Vec2& p) const {
    return convertToWorldSpace(p + getAnchorPointInPoints());
}
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// A null touch gives the zero point, which a real touch can give too, so callers that care must
// test for null themselves.
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2::ZERO;
}

// The box is in the parent's space and comes from this node's content size alone; children that
// stick out do not widen it.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// ---- lifecycle ---------------------------------------------------------------
// Each hook walks a retained snapshot and skips entries that left meanwhile,
// so a hook may add or remove children and components, itself included.

void Node::startExitOf(Node* child) {
    // Sends the hook once per stay on stage, whether a transition or a removal asks first; onEnter
    // clears the flag again.
    if (child->exitStarted_) return;
    child->exitStarted_ = true;
    child->onExitTransitionDidStart();
}

void Node::exitOf(Node* child) {
    if (child->exited_) return;
    // Set before the call because running_ is still true inside onExit, and a nested exit must be
    // stopped by this flag.
    child->exited_ = true;
    child->onExit();
}

void Node::onEnter() {
    // Set before the hooks run, so a child added by one of them enters at once through addChild.
    // The walk below then skips it, as it is already running.
    running_ = true;
    transitionFinished_ = false;
    exitStarted_ = exited_ = false;
    Vector<Component*> components = components_;
    for (Component* c : components)
        if (c->getOwner() == this) {
            c->exited_ = false;
            c->onEnter();
        }
    Vector<Node*> children = children_;
    for (Node* c : children)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    // Set before the walk: a child added by a hook is missing from the snapshot and gets its call
    // from addChild instead.
    transitionFinished_ = true;
    Vector<Node*> children = children_;
    for (Node* c : children)
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    // This node's own exitStarted_ belongs to the caller, startExitOf; here the children are
    // passed through the same guard.
    Vector<Node*> children = children_;
    for (Node* c : children)
        if (c->parent_ == this) startExitOf(c);
}

void Node::onExit() {
    // Components leave before children, and running_ falls last, so the hooks still see a running
    // node. An override must call this version, or the node stays marked as running.
    Vector<Component*> components = components_;
    for (Component* c : components)
        if (c->getOwner() == this && !c->exited_) {
            c->exited_ = true;
            c->onExit();
        }
    Vector<Node*> children = children_;
    for (Node* c : children)
        if (c->parent_ == this && c->running_) exitOf(c);
    // Leaving the stage is the off-stage pause: the services skip nodes that
    // are not running.
    running_ = false;
}

// Drops actions and timers for the whole subtree, where onExit merely suspends them. A node
// removed with cleanup false keeps its timers, and they go on once it is on stage again.
void Node::cleanup() {
    ActionManager::instance().removeAllActionsFromTarget(this);
    Scheduler::instance().unscheduleAllForTarget(this);
    Scheduler::instance().unscheduleUpdate(this);
    Vector<Node*> children = children_;
    for (Node* c : children)
        if (c->parent_ == this) c->cleanup();
}

// ---- components ----------------------------------------------------------------

bool Node::addComponent(Component* c) {
    if (!c) {
        warn("addComponent: the component is null");
        return false;
    }
    if (c->getOwner()) {
        warn("addComponent: %s already has an owner", c->getName().c_str());
        return false;
    }
    // Names must be unique within a node, because lookup and removal by name take the first match.
    if (getComponent(c->getName())) {
        warn("addComponent: a component named %s exists already", c->getName().c_str());
        return false;
    }
    components_.pushBack(c);
    // The owner is set before onAdd so that the component can reach its node there.
    c->setOwner(this);
    c->onAdd();
    return true;
}

Component* Node::getComponent(const std::string& name) const {
    for (Component* c : components_)
        if (c->getName() == name) return c;
    return nullptr;
}

bool Node::removeComponent(const std::string& name) {
    return removeComponent(getComponent(name));
}

bool Node::removeComponent(Component* c) {
    if (!c || c->getOwner() != this || !components_.contains(c)) return false;
    // The container's reference goes to the pool, so a component removed
    // inside its own callback lives until the frame ends.
    c->retain();
    // Erased before the callbacks run: a nested removal from onExit or onRemove then fails the
    // contains test and returns false.
    components_.eraseObject(c);
    c->autorelease();
    if (running_ && !c->exited_) {
        c->exited_ = true;
        c->onExit();
    }
    c->onRemove();
    // The owner is cleared after both callbacks, which may still need it, and exited_ is reset so
    // the component can be added again.
    c->setOwner(nullptr);
    c->exited_ = false;
    return true;
}

void Node::removeAllComponents() {
    Vector<Component*> snapshot = components_;
    for (Component* c : snapshot) removeComponent(c);
}

// ---- actions -------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        warn("runAction: the action is null");
        return nullptr;
    }
    ActionManager::instance().addAction(action, this);
    // Returns the same pointer, which the caller can later hand to stopAction.
    return action;
}

void Node::stopAllActions() {
    ActionManager::instance().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    if (action) ActionManager::instance().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    ActionManager::instance().removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    ActionManager::instance().removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return ActionManager::instance().getActionByTag(tag, this);
}
size_t Node::getNumberOfRunningActions() const {
    return ActionManager::instance().getNumberOfRunningActionsInTarget(this);
}

// ---- timers --------------------------------------------------------------------

void Node::scheduleUpdate(int priority) {
    Scheduler::instance().scheduleUpdate(this, priority);
}
void Node::unscheduleUpdate() {
    Scheduler::instance().unscheduleUpdate(this);
}
// Called once per tick after scheduleUpdate, while the node is running and not paused.
void Node::update(float) {}

void Node::schedule(const TimerCallback& cb, const std::string& key, float interval, unsigned repeat,
                    float delay) {
    // Passing the current pause state keeps a paused node paused; a false value does not resume
    // it. Scheduling a key that is in use restarts that timer.
    Scheduler& s = Scheduler::instance();
    s.schedule(cb, static_cast<Ref*>(this), interval, repeat, delay, s.isTargetPaused(this), key);
}

void Node::scheduleOnce(const TimerCallback& cb, const std::string& key, float delay) {
    // Repeat 0 means a single call: with a delay of 2 it comes once 2 seconds have gone by, with a
    // delay of 0 on the next tick.
    schedule(cb, key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    Scheduler::instance().unschedule(key, this);
}
void Node::unscheduleAllCallbacks() {
    Scheduler::instance().unscheduleAllForTarget(this);
}
bool Node::isScheduled(const std::string& key) const {
    return Scheduler::instance().isScheduled(key, this);
}

// Affects this node alone and does not walk the children, so a subtree has to be paused node by
// node.
void Node::pause() {
    ActionManager::instance().pauseTarget(this);
    Scheduler::instance().pauseTarget(this);
    EventDispatcher::instance().pauseEventListenersForTarget(this);
}

void Node::resume() {
    ActionManager::instance().resumeTarget(this);
    Scheduler::instance().resumeTarget(this);
    EventDispatcher::instance().resumeEventListenersForTarget(this);
}

// ---- drawing -------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Returning here hides the whole subtree, since children are visited from this method.
    if (!visible_) return;
    AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    // One index serves both loops because the list is sorted by z. With children at -1, 0 and 3,
    // the first is drawn behind this node and the other two over it.
    size_t i = 0;
    for (; i < children_.size() && children_.at(i)->localZ_ < 0; ++i)
        children_.at(i)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children_.size(); ++i) children_.at(i)->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine
