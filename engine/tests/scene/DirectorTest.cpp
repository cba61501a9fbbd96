/*
 * Checks how the Director turns scene requests into scene hooks. A request changes the scene stack
 * at once, but the running scene changes only when frame() reaches the boundary, so the tests
 * queue requests, run a frame and compare the hooks logged since the last look. take() returns the
 * log and empties it, which is why it is also called just to discard hooks that a test does not
 * care about. The last test leaves the stack aside and covers view geometry, default sizes, the
 * render hook and stopped animation.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

using namespace engine;
using engine::test::RecorderScene;
using Log = engine::test::HookLog;

using DirectorTest = engine::test::SceneTest;

TEST_F(DirectorTest, RunAndReplaceTakeEffectAtTheBoundary) {
    RecorderScene* a = scene("a");
    director.runScene(a);
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_TRUE(director.hasPendingSwitch());
    frame();
    EXPECT_EQ(director.getRunningScene(), a);
    EXPECT_EQ(take(), (Log{"a.enter", "a.finish"}));

    RecorderScene* b = scene("b");
    director.replaceScene(b);
    EXPECT_EQ(director.getSceneStack().at(0), b);  // the stack changes at once
    EXPECT_EQ(director.getRunningScene(), a);
    EXPECT_TRUE(log.empty());
    frame();
    // The old scene goes through exit, cleanup and destruction before the new one enters, so the
    // two are never on stage together.
    EXPECT_EQ(take(), (Log{"a.exitStart", "a.exit", "a.cleanup", "a.destroyed", "b.enter", "b.finish"}));
    EXPECT_EQ(director.getRunningScene(), b);

    LogSink::instance().clear();
    // Replacing the top scene with itself and calling runScene() while a scene is running are both
    // turned down: two log lines in total and no switch left pending.
    director.replaceScene(b);
    director.runScene(scene("c"));
    EXPECT_FALSE(director.hasPendingSwitch());
    EXPECT_EQ(LogSink::instance().lines().size(), 2u);
}

TEST_F(DirectorTest, PushCoversAndPopReEnters) {
    RecorderScene* a = scene("a");
    director.runScene(a);
    frame();
    take();
    director.pushScene(scene("b"));
    frame();
    // A covered scene exits but gets no cleanup, because it stays on the stack and may enter
    // again.
    EXPECT_EQ(take(), (Log{"a.exitStart", "a.exit", "b.enter", "b.finish"}));
    EXPECT_EQ(director.getStackDepth(), 2u);
    director.popScene();
    frame();
    // A popped scene does get its cleanup and is destroyed before the scene below re-enters.
    EXPECT_EQ(take(), (Log{"b.exitStart", "b.exit", "b.cleanup", "b.destroyed", "a.enter", "a.finish"}));
    EXPECT_EQ(director.getRunningScene(), a);
}

TEST_F(DirectorTest, PopThenReplaceRemovesBothAndOnlyTheFinalTopEnters) {
    director.runScene(scene("a"));
    frame();
    director.pushScene(scene("b"));
    frame();
    take();
    director.popScene();
    log.push_back("after pop");  // code after pop runs before anything re-enters
    director.replaceScene(scene("c"));
    // After the pop the stack is just a, while b is still running until the frame. Replacing a
    // with c therefore drops a scene that left the stage when b covered it, so it is destroyed at
    // once without further exit hooks.
    EXPECT_EQ(take(), (Log{"after pop", "a.destroyed"}));
    frame();
    EXPECT_EQ(take(), (Log{"b.exitStart", "b.exit", "b.cleanup", "b.destroyed", "c.enter", "c.finish"}));
    EXPECT_EQ(director.getStackDepth(), 1u);
}

TEST_F(DirectorTest, SeveralRequestsInOneFrameComposeAndTheLastTopWins) {
    director.runScene(scene("a"));
    frame();
    take();
    // The stack goes from [a] to [b], then [b, c], then [b, d]. The frame compares only the
    // running scene with the final top, so a leaves and d enters, while b waits underneath without
    // having entered.
    director.replaceScene(scene("b"));
    director.pushScene(scene("c"));
    director.replaceScene(scene("d"));
    frame();
    // c was dropped before it ever ran: just released.
    EXPECT_EQ(take(), (Log{"a.exitStart", "a.exit", "a.cleanup", "a.destroyed", "d.enter", "d.finish",
                           "c.destroyed"}));
    EXPECT_EQ(director.getStackDepth(), 2u);
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsAndFramesStop) {
    director.runScene(scene("a"));
    director.pushScene(scene("b"));  // pending before a ran: a never enters
    frame();
    take();
    director.popScene();
    frame();
    take();
    // Popping the last scene becomes a request to end, which like a switch waits for the next
    // frame.
    director.popScene();
    EXPECT_TRUE(director.isEndPending());
    EXPECT_FALSE(director.isEnded());
    frame();
    EXPECT_EQ(take(), (Log{"a.exitStart", "a.exit", "a.cleanup", "a.destroyed"}));
    EXPECT_TRUE(director.isEnded());
    EXPECT_EQ(director.getRunningScene(), nullptr);
    // Once the director has ended, a further frame() is not even counted.
    uint64_t frames = director.frameCount();
    frame();
    EXPECT_EQ(director.frameCount(), frames);
}

TEST_F(DirectorTest, RequestsDuringTheSwitchWaitAndEndCleansEveryStackScene) {
    RecorderScene* a = scene("a");
    RecorderScene* n = scene("n");
    // Makes a request from inside the switch that is bringing a on stage. It must not nest: a
    // stays the running scene for this frame and n takes over in the next.
    a->then = [&](const std::string& hook) {
        if (hook == "enter") director.replaceScene(n);
    };
    director.runScene(a);
    frame();
    EXPECT_EQ(director.getRunningScene(), a);
    EXPECT_TRUE(director.hasPendingSwitch());
    frame();
    EXPECT_EQ(director.getRunningScene(), n);

    director.pushScene(scene("top"));
    frame();
    take();
    director.end();
    frame();
    // Only top was on stage, so only it gets the exit hooks. The covered n had its exit when top
    // was pushed and now receives just the cleanup.
    EXPECT_EQ(take(),
              (Log{"top.exitStart", "top.exit", "top.cleanup", "n.cleanup", "n.destroyed", "top.destroyed"}));
}

TEST_F(DirectorTest, GeometryRenderHookAndStoppedAnimation) {
    View* view = View::create("My Game");
    view->setFrameSize(2048, 1536);
    director.setView(view);
    EXPECT_EQ(director.getWindowSize(), Size(2048, 1536));
    view->setDesignResolution(1136, 768);
    EXPECT_EQ(director.getWindowSize(), Size(1136, 768));
    EXPECT_EQ(director.getVisibleSize(), Size(1136, 768));
    EXPECT_EQ(director.getVisibleOrigin(), Vec2::ZERO);
    // The smaller of 2048/1136 (about 1.80) and 1536/768 (2) is used, so the whole design area
    // fits into the frame and the visible size equals the design size.
    EXPECT_FLOAT_EQ(view->getScale(), 2048.0f / 1136);
    // The frame's centre must land on the design's centre, 1136/2 = 568 and 768/2 = 384, which
    // holds only if the spare height is split evenly between top and bottom.
    Vec2 design = view->frameToDesign(Vec2(1024, 768));
    EXPECT_NEAR(design.x, 568, 1e-3);
    EXPECT_NEAR(design.y, 384, 1e-3);
    Vec2 back = view->designToFrame(design);
    EXPECT_NEAR(back.y, 768, 1e-3);

    Scene* s = Scene::create();
    EXPECT_EQ(s->getContentSize(), Size(1136, 768));
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(1136, 768));
    // The anchor is the centre but is ignored for positioning, so a full-size layer at the origin
    // still covers the window.
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    ColorLayer* shade = ColorLayer::create(Color4(0, 0, 0, 125));
    EXPECT_EQ(shade->getContentSize(), Size(1136, 768));
    // The alpha of the Color4 becomes the node's opacity, and the other three parts become its
    // colour.
    EXPECT_EQ(shade->getOpacity(), 125);
    EXPECT_EQ(shade->getColor(), Color3::BLACK);
    EXPECT_EQ(ColorLayer::create(Color4::WHITE, 10, 20)->getContentSize(), Size(10, 20));
    int renders = 0;
    director.setRenderHook([&](Scene* running) {
        EXPECT_EQ(running, s);
        ++renders;
    });
    director.runScene(s);
    frame();
    // While stopped, frame() neither renders nor counts, so three calls give two renders and a
    // frame count of 2.
    director.stopAnimation();
    frame();
    EXPECT_EQ(director.frameCount(), 1u);
    director.startAnimation();
    frame();
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(director.frameCount(), 2u);
}
