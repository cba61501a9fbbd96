/*
 * Checks the order in which back-key handlers are asked, when the asking stops and which nodes are
 * left out. The fixture hangs a handler on a node that appends its name to a shared list; press()
 * empties that list, sends one back key and returns the names in the order asked. Tests build a
 * small node tree first and then compare the list, so a wrong order or an extra handler shows up
 * as a different sequence.
 */
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/KeyBackEvent.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/KeyCode.h"
#include "engine/scene/Node.h"

using engine::Node;

namespace {

class BackKey : public AppTest {
  protected:
    /// A node at z in parent whose handler records its name and answers `handled`.
    Node* handlerNode(Node* parent, const std::string& name, int z, bool handled) {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        // The name is captured by copy, because the reference parameter can be gone by the time a
        // key is pressed.
        KeyBackEvent::getInstance()->addBackEvent(
            [this, name, handled] {
                asked.push_back(name);
                return handled;
            },
            node);
        return node;
    }
    std::vector<std::string> press() {
        asked.clear();
        h.back();
        return asked;
    }
    std::vector<std::string> asked;
};

using Names = std::vector<std::string>;

TEST_F(BackKey, FrontMostFirstUntilOneHandlesIt) {
    struct Case {
        bool dialogHandles, stepHandles;
        Names asked;
        bool consumed;
    };
    // With {false, true} the dialog declines, the step handles the press, so the scene is not
    // asked and the flag ends true.
    const Case cases[] = {
        {true, true, {"dialog"}, true},
        {true, false, {"dialog"}, true},
        {false, true, {"dialog", "step"}, true},
        {false, false, {"dialog", "step", "scene"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dialogHandles << c.stepHandles);
        h.start();
        engine::Scene* scene = runScene();
        // Handlers are added back to front, the reverse of the expected answers, so asking in
        // order of registration would fail.
        handlerNode(scene, "scene", -1, false);
        Node* step = handlerNode(scene, "step", 0, c.stepHandles);
        handlerNode(step, "dialog", 50, c.dialogHandles);
        EXPECT_EQ(press(), c.asked);
        EXPECT_EQ(KeyBackEvent::onBackFalag, c.consumed);
    }
}

TEST_F(BackKey, OnlyTheReleaseOfTheBackKeyCounts) {
    engine::Scene* scene = runScene();
    handlerNode(scene, "step", 0, true);
    h.keyRelease(7);
    h.keyPress(engine::KeyCode::BACK);
    EXPECT_TRUE(asked.empty());
    h.keyRelease(engine::KeyCode::BACK);
    EXPECT_EQ(asked, Names{"step"});
    // The flag is reset at every press: a second press is asked again.
    EXPECT_EQ(press(), Names{"step"});
}

TEST_F(BackKey, CoveredAndOffStageNodesAreSkipped) {
    engine::Scene* below = runScene();
    handlerNode(below, "below", 0, true);
    Node* offStage = Node::create();
    // No parent keeps this node alive, so the test holds a reference until the release() at the
    // end.
    offStage->retain();
    KeyBackEvent::getInstance()->addBackEvent(
        [this] {
            asked.push_back("offStage");
            return true;
        },
        offStage);

    engine::Scene* top = engine::Scene::create();
    engine::Director::instance().pushScene(top);
    h.step();
    // It answers false on purpose: the scene below is left out because it is covered, not because
    // the press was already handled.
    handlerNode(top, "top", 0, false);
    EXPECT_EQ(press(), Names{"top"});

    engine::Director::instance().popScene();
    h.step();
    EXPECT_EQ(press(), Names{"below"});
    offStage->release();
}

TEST_F(BackKey, RemoveEventDropsEveryListenerOfTheNodeButNotOfItsChildren) {
    engine::Scene* scene = runScene();
    Node* layer = handlerNode(scene, "layer", 0, true);
    // The child declines, so if the layer's own handler survived, the list would go on to "layer"
    // as well.
    handlerNode(layer, "child", 0, false);
    auto* touch = engine::EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::EventDispatcher::instance().addListener(touch, layer);

    KeyBackEvent::getInstance()->removeEvent(layer);
    EXPECT_FALSE(touch->isRegistered()) << "the layer's touch listener goes too";
    EXPECT_EQ(press(), Names{"child"});
}

TEST_F(BackKey, NoHandlerOnStageDoesNothing) {
    runScene();
    KeyBackEvent::getInstance();
    h.back();
    EXPECT_FALSE(KeyBackEvent::onBackFalag);
}

}  // namespace
