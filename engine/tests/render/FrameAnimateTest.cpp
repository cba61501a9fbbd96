// Frame animations on the manual clock: frame switches, loops, restoring the
// original frame, endless runs, reruns, clones and repeat-forever.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Log.h"
#include "engine/render/FrameAnimate.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Plays animations of three one-pixel frames on a sprite and checks which picture shows after a
// given number of ticks. SetUp puts the sprite, showing a separate original texture, into the
// scene. Each test then starts an action, moves the clock through h_ and reads the result with
// shown(). The delay of 0.1 s used in most tests lasts 6 ticks, so one pass over the frames takes
// 18.
class FrameAnimateTest : public rendertest::StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        for (uint8_t c : {10, 20, 30}) {
            Texture* t = rendertest::textureOf({Color4(c, 0, 0, 255)}, 1, 1);
            frames_.pushBack(SpriteFrame::createWithTexture(t, Rect(0, 0, 1, 1)));
        }
        original_ = rendertest::textureOf({Color4::WHITE}, 1, 1);
        sprite_ = Sprite::createWithTexture(original_);
        scene_->addChild(sprite_);
    }
    /// Which frame the sprite shows: 0 … 2, or -1 for the original picture.
    int shown() const {
        // Textures are compared by pointer, not by colour, so this relies on each frame having a
        // texture of its own.
        for (size_t i = 0; i < frames_.size(); ++i)
            if (sprite_->getTexture() == frames_.at(i)->getTexture()) return int(i);
        // -2 marks a texture that is neither a frame nor the original, so an unexpected picture
        // cannot pass for either.
        return sprite_->getTexture() == original_ ? -1 : -2;
    }

    Vector<SpriteFrame*> frames_;
    Texture* original_ = nullptr;
    Sprite* sprite_ = nullptr;
};

}  // namespace

TEST_F(FrameAnimateTest, ShowsEachFrameForItsDelayAndEndsOnTheLast) {
    FrameAnimation* anim = FrameAnimation::create(frames_, 0.1f, 2);
    ASSERT_NE(anim, nullptr);
    // 3 frames × 0.1 s × 2 loops = 0.6 s, which is 36 ticks.
    EXPECT_NEAR(anim->getDuration(), 0.6, 1e-6);
    FrameAnimate* action = FrameAnimate::create(anim);
    sprite_->runAction(action);
    // Sampled mid-frame (6 ticks a frame): 0 1 2 0 1 2, then held on the last.
    for (int expected : {0, 1, 2, 0, 1, 2}) {
        // Two half-frame steps put each check 3 ticks from a frame switch, where rounding of the
        // clock cannot change the answer.
        h_.step(3);
        EXPECT_EQ(shown(), expected) << h_.frame();
        h_.step(3);
    }
    h_.step(3);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
}

TEST_F(FrameAnimateTest, RestoreGoesBackToTheOriginalFrameAtTheEndOnly) {
    FrameAnimation* anim = FrameAnimation::create(frames_, 0.1f);
    anim->setRestoreOriginalFrame(true);
    FrameAnimate* action = FrameAnimate::create(anim);
    // The extra reference keeps the action usable after the sprite has finished with it; the
    // release at the end balances it.
    action->retain();  // run twice
    sprite_->runAction(action);
    h_.step(9);
    EXPECT_EQ(shown(), 1);
    // 9 + 12 = 21 ticks, 3 past the end of the 18-tick run.
    h_.step(12);
    EXPECT_EQ(shown(), -1);
    EXPECT_EQ(sprite_->getContentSize(), Size(1, 1));

    // Stopped early, the shown frame stays.
    sprite_->runAction(action);
    h_.step(9);
    sprite_->stopAction(action);
    // Together with the 9 ticks before the stop this passes the 18-tick end, so a restore that
    // still fired would show here.
    h_.step(20);
    EXPECT_EQ(shown(), 1);
    action->release();
}

TEST_F(FrameAnimateTest, EndlessNeverEndsAndARerunStartsAtFrameZero) {
    FrameAnimate* action =
        FrameAnimate::create(FrameAnimation::create(frames_, 0.5f, FrameAnimation::kEndless));
    action->retain();
    sprite_->runAction(action);
    h_.step(1);
    EXPECT_EQ(shown(), 0);
    h_.advance(100.25);  // 200.5 delays: frame 200 mod 3
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 1u);
    sprite_->stopAction(action);
    EXPECT_EQ(shown(), 2);
    // Frame 2 is still showing, so the 0 below can only come from the restart.
    sprite_->runAction(action);
    h_.step(1);
    EXPECT_EQ(shown(), 0);
    sprite_->stopAllActions();
    action->release();
}

TEST_F(FrameAnimateTest, ClonesRunOnTheirOwnAndRepeatForeverLoopsWithoutAGap) {
    FrameAnimate* action = FrameAnimate::create(FrameAnimation::create(frames_, 0.1f));
    Sprite* other = Sprite::createWithTexture(original_);
    scene_->addChild(other);
    sprite_->runAction(RepeatForever::create(action));
    other->runAction(action->clone());
    // Each cycle is 18 ticks; sample mid-frame across three cycles.
    for (int i = 0; i < 9; ++i) {
        // Samples fall at ticks 3, 9, 15, 21 and so on; a tick lost at each loop would add up and
        // shift the later ones.
        h_.step(i == 0 ? 3 : 6);
        EXPECT_EQ(shown(), i % 3) << "tick " << h_.frame();
    }
    // By tick 51 the clone's single pass is long over, while the repeated action is still looping.
    EXPECT_EQ(other->getTexture(), frames_.at(2)->getTexture());
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
}

TEST_F(FrameAnimateTest, ReverseAndBadInput) {
    FrameAnimate* back = FrameAnimate::create(FrameAnimation::create(frames_, 0.1f))->reverse();
    ASSERT_NE(back, nullptr);
    sprite_->runAction(back);
    h_.step(3);
    EXPECT_EQ(shown(), 2);

    // Emptied so that the message checked at the end must come from the calls below.
    LogSink::instance().clear();
    EXPECT_EQ(FrameAnimation::create({}, 0.1f), nullptr);
    EXPECT_EQ(FrameAnimation::create(frames_, 0), nullptr);
    EXPECT_EQ(FrameAnimation::create(frames_, 0.1f, 0), nullptr);
    EXPECT_EQ(FrameAnimation::createWithFiles({"no/such/picture.png"}, 0.1f), nullptr);
    EXPECT_EQ(FrameAnimate::create(nullptr), nullptr);
    // A node that is not a sprite is left alone.
    Node* plain = Node::create();
    scene_->addChild(plain);
    plain->runAction(FrameAnimate::create(FrameAnimation::create(frames_, 0.1f)));
    h_.step(30);
    EXPECT_TRUE(LogSink::instance().contains("FrameAnimate: start failed"));
}
