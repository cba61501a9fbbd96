/*
 * Tests a node's place in the tree and what follows from it: child order and lookup, cascaded
 * opacity and colour, coordinate transforms, and the enter, exit and cleanup hooks of nodes and
 * their components. The hook tests play the director's part: they call onEnter() and onExit() on a
 * scene or owner they retain, then compare a log of hook names in order. Created objects start
 * with a reference held by the autorelease pool, so a test drains the pool when a parent or owner
 * must hold the last one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;
using engine::test::Recorder;

namespace {

// The tolerance leaves room for float rounding, which rotations bring in even where the expected
// values are whole numbers.
void expectNear(const Vec2& got, const Vec2& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << "x";
    EXPECT_NEAR(got.y, want.y, 1e-4) << "y";
}

class NodeTest : public ::testing::Test {
  protected:
    // Frees what the test created through the pool, so nothing is carried over into the next
    // test's drains.
    void TearDown() override { AutoreleasePool::instance().drain(); }
};

std::vector<std::string> namesOf(const Node* parent) {
    std::vector<std::string> out;
    for (Node* c : parent->getChildren()) out.push_back(c->getName());
    return out;
}

Node* named(const std::string& name) {
    Node* n = Node::create();
    n->setName(name);
    return n;
}

}  // namespace

TEST_F(NodeTest, ChildrenSortByZThenArrivalAndReraisingMovesAbove) {
    Node* root = Node::create();
    root->addChild(named("a"), 1);
    root->addChild(named("b"), 0);
    root->addChild(named("c"), 1);
    Node* d = named("d");
    d->setLocalZOrder(-1);
    root->addChild(d);  // takes its own z
    // a and c share z 1, so arrival decides between them; d comes first with -1 although it was
    // added last.
    EXPECT_EQ(namesOf(root), (std::vector<std::string>{"d", "b", "a", "c"}));

    // Same z again still refreshes arrival: "a" goes above "c".
    root->reorderChild(root->getChildByName("a"), 1);
    EXPECT_EQ(namesOf(root), (std::vector<std::string>{"d", "b", "c", "a"}));
    // Setting z on a child that is already in the tree re-sorts its parent too, without a call to
    // reorderChild().
    root->getChildByName("b")->setLocalZOrder(5);
    EXPECT_EQ(namesOf(root), (std::vector<std::string>{"d", "c", "a", "b"}));
}

TEST_F(NodeTest, ChildWithParentIsRefusedAndLookupsWork) {
    Node* p1 = Node::create();
    Node* p2 = Node::create();
    Node* c = Node::create();
    p1->addChild(c, 0, 42);
    LogSink::instance().clear();
    // The refusal is a log line and no change: the child stays with its first parent and p2 stays
    // empty.
    p2->addChild(c);
    EXPECT_EQ(p2->getChildrenCount(), 0u);
    EXPECT_EQ(c->getParent(), p1);
    EXPECT_TRUE(LogSink::instance().contains("already has a parent"));
    EXPECT_EQ(p1->getChildByTag(42), c);
    c->addChild(p1);  // would make a cycle
    c->addChild(c);
    EXPECT_EQ(c->getChildrenCount(), 0u);

    // Pre-order, child order, self excluded.
    Node* tree = named("x");
    Node* first = named("first");
    Node* deep = named("x");
    first->addChild(deep);
    tree->addChild(first, 0);
    tree->addChild(named("x"), 1);
    // Two nodes below the root are named "x". The pre-order walk goes down into first (z 0) before
    // it reaches the direct child (z 1), so it finds the deeper one, while getChildByName() looks
    // at direct children only and finds the one at index 1.
    EXPECT_EQ(tree->findDescendantByName("x"), deep);
    EXPECT_EQ(tree->getChildByName("x"), tree->getChildren().at(1));
    EXPECT_EQ(tree->findDescendantByName("none"), nullptr);
}

TEST_F(NodeTest, UserObjectIsRetainedAndOpacityCascadesOnlyWhenEnabled) {
    // Starts from an empty pool, so the reference counts below depend on this test's objects
    // alone.
    AutoreleasePool::instance().drain();
    Node* holder = Node::create();
    holder->retain();
    Ref* obj = Node::create();
    holder->setUserObject(obj);
    AutoreleasePool::instance().drain();
    // Creation gave one reference, owned by the pool, and setUserObject() a second. The drain took
    // the first away, so the one left is the holder's.
    EXPECT_EQ(obj->getReferenceCount(), 1u);
    // Keeps the object alive past its holder, so the count can be read after the holder is
    // destroyed: 2 goes down to 1.
    obj->retain();
    holder->release();  // destruction lets go of it
    EXPECT_EQ(obj->getReferenceCount(), 1u);
    obj->release();

    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    // Switching the cascade on reaches children that are already attached. The child's own 255
    // combined with the parent's 128 shows as 128, and the parent's displayed value does not
    // change.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(parent->getDisplayedOpacity(), 128);
    parent->setColor(Color3(255, 0, 100));
    // Colour has a switch of its own, so cascading opacity does not tint the child. Once it is on,
    // white combined with the parent's colour gives the parent's colour.
    EXPECT_EQ(child->getDisplayedColor(), Color3::WHITE);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), Color3(255, 0, 100));
}

TEST_F(NodeTest, TransformsTable) {
    // One row of the table: the node's placement, and one point given both in the node's own space
    // (local) and in its parent's (parent).
    struct Case {
        const char* what;
        Vec2 pos, anchor;
        Size size;
        float sx, sy, rot;
        bool ignoreAnchor;
        Vec2 local, parent;
    };
    // The position says where the anchor lands, and scale and rotation work around it. For "anchor
    // centre" the anchor is (50, 25) inside the node, so the corner (0, 0) lands at (10 - 50, 20 -
    // 25) = (-40, -5). For "rotation about anchor", (20, 10) lies (10, 0) from the anchor; a
    // clockwise quarter turn makes that (0, -10), and adding (50, 50) gives (50, 40).
    const Case cases[] = {
        {"plain offset", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, false, {1, 2}, {11, 22}},
        {"anchor centre", {10, 20}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, false, {0, 0}, {-40, -5}},
        {"ignore anchor", {10, 20}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, true, {0, 0}, {10, 20}},
        {"scale about anchor", {0, 0}, {0.5f, 0.5f}, {100, 50}, 2, 0.5f, 0, false, {100, 50}, {100, 12.5f}},
        {"rotation 90 turns right into down", {0, 0}, {0, 0}, {0, 0}, 1, 1, 90, false, {1, 0}, {0, -1}},
        {"rotation -90 turns right into up", {0, 0}, {0, 0}, {0, 0}, 1, 1, -90, false, {1, 0}, {0, 1}},
        {"rotation about anchor", {50, 50}, {0.5f, 0.5f}, {20, 20}, 1, 1, 90, false, {20, 10}, {50, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = Node::create();
        n->setPosition(c.pos);
        n->setAnchorPoint(c.anchor);
        n->setContentSize(c.size);
        n->setScaleX(c.sx);
        n->setScaleY(c.sy);
        n->setRotation(c.rot);
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        expectNear(n->getNodeToParentTransform().apply(c.local), c.parent);
        // Runs the row backwards, so the inverse transform is checked with the same numbers. It
        // exists because no row has a zero scale.
        expectNear(n->getParentToNodeTransform().apply(c.parent), c.local);
    }
}

TEST_F(NodeTest, WorldConversionsAndBoundingBox) {
    Scene* scene = Scene::create();
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(10, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(5, 5);
    parent->addChild(child);
    scene->addChild(parent);

    // The child's anchor is (5, 10) in its own space and sits at (5, 5) in the parent, so its
    // corner is at (0, -5) there. Scaling by 2 and adding 100 gives (100, 90).
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), Vec2(100, 90));
    expectNear(child->convertToNodeSpace(Vec2(100, 90)), Vec2(0, 0));
    // The AR variants measure from the anchor instead of the corner: (5, 5) times 2 plus 100 is
    // (110, 110).
    expectNear(child->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(110, 110));
    expectNear(child->convertToNodeSpaceAR(Vec2(110, 110)), Vec2(0, 0));
    EXPECT_EQ(child->getScene(), scene);
    Touch* touch = Touch::create(0, Vec2(100, 90));
    expectNear(child->convertTouchToNodeSpace(touch), Vec2(0, 0));
    // The touch is on the corner, which seen from the anchor is (0 - 5, 0 - 10).
    expectNear(child->convertTouchToNodeSpaceAR(touch), Vec2(-5, -10));

    // The box is in the parent's space, so the parent's own scale of 2 does not show: the width
    // stays 10.
    Rect box = child->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 0, 1e-4);
    EXPECT_NEAR(box.getMinY(), -5, 1e-4);
    EXPECT_NEAR(box.size.width, 10, 1e-4);
    child->setRotation(90);
    child->setScale(2);
    // Doubled, the child is 20 by 40, and the quarter turn swaps the sides to 40 by 20. The centre
    // stays at (5, 5) because the anchor is the middle and does not move.
    box = child->getBoundingBox();
    EXPECT_NEAR(box.size.width, 40, 1e-4);
    EXPECT_NEAR(box.size.height, 20, 1e-4);
    EXPECT_NEAR(box.getMidX(), 5, 1e-4);
    EXPECT_NEAR(box.getMidY(), 5, 1e-4);
}

TEST_F(NodeTest, AddAndRemoveOnRunningParentCallHooksAtOnce) {
    std::vector<std::string> log;
    Scene* scene = Scene::create();
    // The pool is drained halfway through the test, so the scene needs a reference of its own.
    scene->retain();
    scene->onEnter();
    scene->onEnterTransitionDidFinish();

    Recorder* parent = Recorder::create("p", &log);
    parent->addChild(Recorder::create("c", &log));
    scene->addChild(parent);
    // The parent had its child before it joined the running scene, so one addChild() brings both
    // on stage. Each hook passes through the whole subtree before the next hook begins.
    EXPECT_EQ(log, (std::vector<std::string>{"p.enter", "c.enter", "p.finish", "c.finish"}));
    AutoreleasePool::instance().drain();
    EXPECT_TRUE(parent->isRunning());

    log.clear();
    // Without this reference the removal would destroy the parent, and its destructor entries
    // would mix with the exit hooks checked here.
    parent->retain();
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"p.exitStart", "c.exitStart", "p.exit", "c.exit", "p.cleanup",
                                             "c.cleanup"}));
    EXPECT_FALSE(parent->isRunning());
    EXPECT_EQ(parent->getParent(), nullptr);

    // Destruction releases children after the node's own destructor body.
    log.clear();
    parent->release();
    EXPECT_EQ(log, (std::vector<std::string>{"p.destroyed", "c.destroyed"}));
    scene->onExit();
    scene->release();
}

TEST_F(NodeTest, HooksSurviveChildrenRemovingThemselvesAndSiblings) {
    // Takes itself, and if asked a sibling too, out of the parent while the parent is still
    // telling its children to enter. The base call comes first, so the node is already running
    // when it leaves.
    struct Remover : Node {
        bool removeSibling = false;
        void onEnter() override {
            Node::onEnter();
            Node* parent = getParent();
            if (removeSibling) parent->removeChild(parent->getChildByName("victim"));
            removeFromParent();
        }
    };
    Scene* scene = Scene::create();
    scene->retain();
    auto* self = new Remover();
    self->removeSibling = true;
    scene->addChild(self);
    // The scene now holds the last reference, so the node's removal inside its own onEnter() is
    // also what lets go of it.
    self->release();
    scene->addChild(named("victim"));
    scene->addChild(named("stays"));
    // The first child removes itself and "victim", which has not been told to enter yet. The walk
    // over the children must cope with both losses and still reach "stays".
    scene->onEnter();
    EXPECT_EQ(namesOf(scene), (std::vector<std::string>{"stays"}));
    EXPECT_TRUE(scene->getChildren().at(0)->isRunning());
    scene->onExit();
    scene->release();
}

TEST_F(NodeTest, NodesRemovingThemselvesInTheirOwnHooksGetEachHookOnce) {
    // Overrides call the base first, then remove the node in the named hook.
    struct SelfRemover : Node {
        std::vector<std::string>* log = nullptr;
        std::string removeIn;
        void onEnter() override {
            Node::onEnter();
            note("enter");
        }
        void onEnterTransitionDidFinish() override {
            Node::onEnterTransitionDidFinish();
            note("finish");
        }
        void onExitTransitionDidStart() override {
            Node::onExitTransitionDidStart();
            note("exitStart");
        }
        void onExit() override {
            Node::onExit();
            note("exit");
        }
        // Only logs and does not go through note(), as no case removes the node during cleanup.
        void cleanup() override {
            Node::cleanup();
            log->push_back("cleanup");
        }
        // Logs before removing, so the hook that causes the removal stands ahead of the hooks that
        // the removal sets off.
        void note(const std::string& hook) {
            log->push_back(hook);
            if (hook == removeIn) removeFromParent();
        }
    };
    struct Case {
        const char* removeIn;
        std::vector<std::string> expected;
    };
    // With "enter", the removal happens inside addChild(), so exit and cleanup follow at once and
    // "finish" is missing although the scene has finished its transition. With "exit", the base
    // has already taken the node off stage, so the removal adds only the cleanup.
    const std::vector<Case> cases = {
        {"enter", {"enter", "exitStart", "exit", "cleanup"}},  // added to a running parent
        {"exit", {"exitStart", "exit", "cleanup"}},            // its scene leaves the stage
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        Scene* scene = Scene::create();
        scene->retain();
        scene->onEnter();
        scene->onEnterTransitionDidFinish();
        // The reference from new stays with the test, so the node can still be examined after it
        // has removed itself.
        auto* n = new SelfRemover();
        n->log = &log;
        n->removeIn = c.removeIn;
        scene->addChild(n);
        if (std::string(c.removeIn) != "enter") {
            // Drops the hooks of the normal arrival, leaving only those of the departure to
            // compare.
            log.clear();
            scene->onExitTransitionDidStart();
            scene->onExit();
        }
        EXPECT_EQ(log, c.expected) << c.removeIn;
        EXPECT_EQ(n->getParent(), nullptr) << c.removeIn;
        EXPECT_FALSE(n->isRunning()) << c.removeIn;
        n->release();
        // In the "enter" case the scene itself is still on stage and has to leave before it is
        // released; in the other case it already has.
        if (scene->isRunning()) scene->onExit();
        scene->release();
    }
}

TEST_F(NodeTest, NodesAndComponentsRemovingThemselvesBeforeTheBaseHookExitOnce) {
    // Overrides that remove the node first and call the base after.
    struct EarlyRemover : Node {
        std::vector<std::string>* log = nullptr;
        std::string removeIn;
        void onExitTransitionDidStart() override {
            note("exitStart");
            Node::onExitTransitionDidStart();
        }
        void onExit() override {
            note("exit");
            Node::onExit();
        }
        // The removal runs the remaining exit hooks nested inside the current one. When it
        // returns, the override still calls the base, which must not send them to the node or its
        // components again.
        void note(const std::string& hook) {
            log->push_back(hook);
            if (hook == removeIn) removeFromParent();
        }
    };
    struct LeavingComponent : Component {
        std::vector<std::string>* log = nullptr;
        void onExit() override {
            log->push_back("component exit");
            // Leaves its owner in the middle of the owner's exit. This must not bring a second
            // onExit(), so "component exit" is expected once.
            getOwner()->removeComponent(this);
        }
    };
    for (const std::string removeIn : {"exitStart", "exit"}) {
        std::vector<std::string> log;
        Scene* scene = Scene::create();
        scene->retain();
        scene->onEnter();
        auto* n = new EarlyRemover();
        n->log = &log;
        n->removeIn = removeIn;
        scene->addChild(n);
        auto* component = new LeavingComponent();
        component->log = &log;
        component->setName("leaving");
        n->addComponent(component);
        // The owner keeps the component from here on, so its removal in onExit() lets go of the
        // last reference taken in this test.
        component->release();
        scene->onExitTransitionDidStart();
        scene->onExit();
        EXPECT_EQ(log, (std::vector<std::string>{"exitStart", "exit", "component exit"})) << removeIn;
        EXPECT_EQ(n->getParent(), nullptr) << removeIn;
        EXPECT_EQ(n->getComponent("leaving"), nullptr) << removeIn;
        EXPECT_FALSE(n->isRunning()) << removeIn;

        // Back on stage, it is told again when it leaves.
        log.clear();
        // The second stay ends by an ordinary removal. The component is gone by now, so just the
        // node's two hooks are expected, and their presence shows that the first departure left no
        // mark that silences later ones.
        n->removeIn.clear();
        scene->addChild(n);
        scene->onEnter();
        scene->removeChild(n);
        EXPECT_EQ(log, (std::vector<std::string>{"exitStart", "exit"})) << removeIn;
        n->release();
        scene->onExit();
        scene->release();
    }
}

TEST_F(NodeTest, ComponentRules) {
    // Logs its hooks with what it sees of the owner; may remove every
    // component of the owner from inside its own onEnter.
    struct Probe : Component {
        std::vector<std::string>* log = nullptr;
        bool clearOnEnter = false;
        void onAdd() override { log->push_back("add"); }
        void onRemove() override {
            Node* owner = getOwner();
            // Reads the child count to show whether the owner still has its children when the
            // component is told to go.
            log->push_back(owner && owner->getChildrenCount() ? "remove with children" : "remove");
        }
        void onEnter() override {
            log->push_back(getOwner()->isRunning() ? "enter running" : "enter");
            if (clearOnEnter) getOwner()->removeAllComponents();
            // Reads the component's own name after it may have been removed, so the entry is right
            // only if the object still exists at this point.
            log->push_back(getName() + " still alive");
        }
        void onExit() override { log->push_back("exit"); }
    };
    std::vector<std::string> log;
    auto make = [&](const std::string& name) {
        // The new component belongs to the pool, so after a drain the owner's reference is the one
        // that keeps it alive.
        Probe* p = createObject<Probe>([](Probe* o) { return o->init(); });
        p->setName(name);
        p->log = &log;
        return p;
    };
    Node* owner = Node::create();
    owner->retain();
    owner->onEnter();
    Probe* a = make("a");
    EXPECT_TRUE(owner->addComponent(a));
    EXPECT_EQ(log, (std::vector<std::string>{"add"}));  // no enter though running
    EXPECT_FALSE(owner->addComponent(nullptr));
    // Names are unique within an owner, so a second "a" is refused; so is a component that already
    // has an owner, as the next check shows.
    EXPECT_FALSE(owner->addComponent(make("a")));
    EXPECT_FALSE(Node::create()->addComponent(a));
    EXPECT_EQ(owner->getComponent("a"), a);

    log.clear();
    // Takes the component out of the pool first. Finding it there after the removal then proves
    // that the removal put it back instead of freeing it on the spot.
    AutoreleasePool::instance().drain();
    EXPECT_TRUE(owner->removeComponent("a"));
    // The owner is still running, so the component gets its exit before it is removed.
    EXPECT_EQ(log, (std::vector<std::string>{"exit", "remove"}));
    EXPECT_EQ(a->getOwner(), nullptr);
    EXPECT_TRUE(AutoreleasePool::instance().contains(a));  // freed at the frame end
    EXPECT_FALSE(owner->removeComponent("a"));
    owner->onExit();

    // Entering forwards to components with the owner already running; a
    // component that removes them all lives on until the pool drains.
    log.clear();
    Probe* b = make("b");
    b->clearOnEnter = true;
    owner->addComponent(b);
    owner->addComponent(make("c"));
    AutoreleasePool::instance().drain();
    owner->onEnter();
    // b enters and clears the list from inside its hook: first b and then c get exit and remove,
    // and only then does b's hook go on. c is told to exit without having been told to enter,
    // because the owner counts as running by then.
    EXPECT_EQ(log, (std::vector<std::string>{"add", "add", "enter running", "exit", "remove", "exit",
                                             "remove", "b still alive"}));
    EXPECT_TRUE(owner->getComponents().empty());
    owner->onExit();
    owner->release();

    // Owner destruction: onRemove while the children are still there.
    log.clear();
    Node* other = Node::create();
    other->addChild(Node::create());
    other->addComponent(make("d"));
    // The pool held the only reference to the owner, so this drain destroys it. It never entered,
    // so there is no exit in the log.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(log, (std::vector<std::string>{"add", "remove with children"}));
}
