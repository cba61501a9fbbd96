/*
 * Drives one-second fades away from scene "a" and checks hook order, visibility, the input switch
 * and who still holds which scene. Each test queues a scene on the director, runs quarter-second
 * frames and reads the hooks with take(), which also empties the log, so a later check sees only
 * newer hooks. A queued scene takes effect in the next frame, so the number of frames before an
 * expectation is part of what is tested.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "SceneFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/View.h"

using namespace engine;
using engine::test::RecorderScene;
using Log = engine::test::HookLog;

namespace {

// Scene "a" runs; quarter-second frames are exact, so a 1 s fade ends in the fourth tick.
class TransitionTest : public engine::test::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        View* view = View::create("My Game");
        view->setFrameSize(1136, 768);
        director.setView(view);
        a = scene("a");
        director.runScene(a);
        frame();
        // Drops the hooks "a" logged while it entered, so each test starts with an empty log.
        log.clear();
    }
    // Hides the base frame(float), whose default step is 1/60 s.
    void frame() { SceneTest::frame(0.25f); }

    // Not owned: once the director and the transition let go, "a" is destroyed unless a test
    // retained it.
    RecorderScene* a = nullptr;
};

}  // namespace

TEST_F(TransitionTest, FadeReplaceCallbackOrderAndInputSwitch) {
    RecorderScene* b = scene("b");
    auto* fade = FadeTransition::create(1.0f, b);
    ASSERT_NE(fade, nullptr);
    // The running scene is already the out scene at creation, before the director is given the
    // fade.
    EXPECT_EQ(fade->getOutScene(), a);
    director.replaceScene(fade);
    // This frame starts the fade without advancing it, so the opacity is still 0; the next two
    // bring it to 0.5 s.
    frame();
    EXPECT_EQ(take(), (Log{"a.exitStart", "b.enter"}));
    EXPECT_EQ(director.getRunningScene(), fade);
    EXPECT_FALSE(EventDispatcher::instance().isEnabled());
    auto* layer = dynamic_cast<ColorLayer*>(fade->getChildByTag(FadeTransition::kFadeLayerTag));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(layer->getLocalZOrder(), 2);
    EXPECT_FALSE(b->isVisible());

    frame();
    frame();  // half-way: the swap
    EXPECT_EQ(layer->getOpacity(), 255);
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(a->isVisible());
    frame();
    frame();  // the fade ends; the hand-over is scheduled for the next tick
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(director.getRunningScene(), fade);
    EXPECT_TRUE(log.empty());

    // Without this the hand-over would destroy "a", and the checks below would read a dead object.
    a->retain();
    frame();
    EXPECT_EQ(take(), (Log{"a.exit", "b.finish", "a.cleanup"}));
    EXPECT_EQ(director.getRunningScene(), b);
    EXPECT_TRUE(EventDispatcher::instance().isEnabled());
    EXPECT_TRUE(b->isRunning());
    EXPECT_TRUE(b->isTransitionFinished());
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(a->getReferenceCount(), 1u);  // the transition let go of it
    a->release();
    EXPECT_EQ(take(), (Log{"a.destroyed"}));
}

TEST_F(TransitionTest, ReplacingARunningTransitionAbortsItCleanly) {
    RecorderScene* b = scene("b");
    auto* fade = FadeTransition::create(1.0f, b);
    director.replaceScene(fade);
    frame();
    take();
    RecorderScene* c = scene("c");
    director.replaceScene(c);
    frame();
    Log got = take();
    // "a" had its exitStart when the fade began, so only its exit is left, while "b" has entered
    // and gets both. Both scenes are gone before "c" enters.
    EXPECT_EQ(got, (Log{"a.exit", "b.exitStart", "b.exit", "a.cleanup", "b.cleanup", "b.destroyed",
                        "a.destroyed", "c.enter", "c.finish"}));
    // The test holds no reference to the fade, so only its address is compared.
    EXPECT_FALSE(fade == director.getRunningScene());
    EXPECT_EQ(director.getRunningScene(), c);
    EXPECT_TRUE(EventDispatcher::instance().isEnabled());
}

TEST_F(TransitionTest, EndingDuringATransitionExitsBothScenes) {
    RecorderScene* b = scene("b");
    director.replaceScene(FadeTransition::create(1.0f, b, Color3::WHITE));
    frame();
    take();
    director.end();
    frame();
    EXPECT_EQ(take(), (Log{"a.exit", "b.exitStart", "b.exit", "a.cleanup", "b.cleanup", "b.destroyed",
                           "a.destroyed"}));
    EXPECT_TRUE(director.isEnded());
    EXPECT_TRUE(EventDispatcher::instance().isEnabled());
}

TEST_F(TransitionTest, ACompletionThatReplacesTheInSceneAtOnceExitsIt) {
    // A fade whose completion asks for another scene in the hand-over's frame.
    struct ChainedFade : FadeTransition {
        Scene* next = nullptr;
        // The base hands over to "b" first; asking for "next" within the same call means "b"
        // leaves before its finish hook.
        void setNewScene(float dt) override {
            FadeTransition::setNewScene(dt);
            Director::instance().replaceScene(next);
        }
    };
    RecorderScene* b = scene("b");
    RecorderScene* c = scene("c");
    // FadeTransition::create would build the base type, so the override needs its own init call.
    auto* fade = createObject<ChainedFade>([&](ChainedFade* t) { return t->init(1.0f, b, Color3::WHITE); });
    ASSERT_NE(fade, nullptr);
    fade->next = c;
    b->retain();
    c->retain();
    director.replaceScene(fade);
    // One frame starts the fade, four play it, and the sixth hands over and brings in "c".
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_EQ(director.getRunningScene(), c);
    const Log got = take();
    // Every scene that entered exits once; b never finishes entering.
    for (const char* hook : {"a.exit", "b.enter", "b.exitStart", "b.exit", "c.enter", "c.finish"})
        EXPECT_EQ(std::count(got.begin(), got.end(), hook), 1) << hook;
    EXPECT_EQ(std::count(got.begin(), got.end(), "b.finish"), 0);
    EXPECT_FALSE(b->isRunning());
    EXPECT_TRUE(c->isRunning());
    EXPECT_EQ(b->getReferenceCount(), 1u) << "only the test holds it";
    b->release();
    c->release();
}
