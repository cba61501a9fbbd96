// Presses while a new running scene settles: offered to nobody, for the whole
// touch; later presses as usual. Every kind of scene change starts the count.

#include <functional>

#include "EventsFixture.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

class Settle : public EventsTest {
  protected:
    void SetUp() override {
        EventsTest::SetUp();
        Director::instance().setTouchSettleTime(0.5f);
        h.advance(1);
    }
    /// A new scene whose one node has a claiming listener logging under the tag.
    Scene* sceneWithRecorder(const std::string& tag) {
        Scene* next = Scene::create();
        Node* node = Node::create();
        next->addChild(node);
        dispatcher().addListener(recorder(tag), node);
        return next;
    }
    /// A press, a move and a release of finger `id` now.
    void tapNow(int id) {
        h.touchDown(id, {10, 10});
        h.touchMove(id, {12, 10});
        h.touchUp(id, {12, 10});
    }
    static Calls tapped(const std::string& tag, int id) {
        const std::string n = std::to_string(id);
        return {tag + ":began" + n, tag + ":moved" + n, tag + ":ended" + n};
    }
};

TEST_F(Settle, ReplacePushAndPopEachSettleBeforeTheirScreenTakesAPress) {
    Director& director = Director::instance();
    const struct {
        const char* change;
        const char* taker;
        std::function<void()> make;
    } changes[] = {
        {"replace", "replaced", [&] { director.replaceScene(sceneWithRecorder("replaced")); }},
        {"push", "pushed", [&] { director.pushScene(sceneWithRecorder("pushed")); }},
        {"pop", "replaced", [&] { director.popScene(); }},
    };
    for (const auto& c : changes) {
        c.make();
        h.step();
        tapNow(0);
        h.advance(0.45);
        tapNow(1);
        EXPECT_EQ(take(), Calls{}) << c.change << ": presses in the first 0.5 s reach nobody";
        h.touchDown(2, {10, 10});
        h.advance(0.1);
        h.touchUp(2, {10, 10});
        tapNow(3);
        EXPECT_EQ(take(), tapped(c.taker, 3))
            << c.change << ": a press held over the settle stays unclaimed, a later one is taken";
    }
}

TEST_F(Settle, TheSceneAFadeHandsOverToSettlesAfterTheFade) {
    View* view = View::create("My Game");
    view->setFrameSize(1136, 768);
    Director::instance().setView(view);
    Scene* in = sceneWithRecorder("in");
    Director::instance().replaceScene(FadeTransition::create(1.0f, in));
    ASSERT_TRUE(h.stepUntil([&] { return Director::instance().getRunningScene() == in; }, 90));
    tapNow(0);
    EXPECT_EQ(take(), Calls{});
    h.advance(0.5);
    tapNow(1);
    EXPECT_EQ(take(), tapped("in", 1));
}

TEST_F(Settle, OffAfterAReset) {
    h.start();
    EXPECT_EQ(Director::instance().getTouchSettleTime(), 0);
    Director::instance().runScene(sceneWithRecorder("first"));
    h.step();
    tapNow(0);
    EXPECT_EQ(take(), tapped("first", 0));
}

}  // namespace
}  // namespace engine
